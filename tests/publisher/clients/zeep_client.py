"""Calls one operation through zeep, built from the service's WSDL, and prints the result
flattened to one "path<TAB>type<TAB>value" line per value, like php_client.php.

zeep imports the SOAP-encoding schema from its public address whenever a WSDL uses rpc/encoded.
This machine has no internet, so the transport hands zeep a minimal copy of that one schema
(soap-encoding.xsd beside this script), as a user behind a closed proxy would.

Usage: python3 zeep_client.py WSDL_URL OPERATION JSON_ARGUMENTS
"""
import json
import os
import sys

import zeep
import zeep.helpers
import zeep.transports

SOAP_ENCODING = "http://schemas.xmlsoap.org/soap/encoding/"
LOCAL_SCHEMA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "soap-encoding.xsd")


class ClosedProxyTransport(zeep.transports.Transport):
    def load(self, url):
        if url.rstrip("/") == SOAP_ENCODING.rstrip("/"):
            with open(LOCAL_SCHEMA, "rb") as f:
                return f.read()
        return super().load(url)


def text(s):
    return s.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n").replace("\r", "\\r")


def flatten(path, value):
    if isinstance(value, dict):
        for name, member in value.items():
            flatten(name if path == "" else path + "." + name, member)
    elif isinstance(value, list):
        print("%s\tarray\t%d" % (path, len(value)))
        for i, item in enumerate(value):
            flatten("%s[%d]" % (path, i), item)
    elif isinstance(value, bool):
        print("%s\tboolean\t%s" % (path, "true" if value else "false"))
    elif isinstance(value, int):
        print("%s\tint\t%d" % (path, value))
    elif isinstance(value, float):
        print("%s\tdouble\t%s" % (path, "%.15G" % value))
    elif isinstance(value, str):
        print("%s\tstring\t%s" % (path, text(value)))
    elif value is not None:
        print("%s\t%s\t?" % (path, type(value).__name__))


def main():
    if len(sys.argv) != 4:
        sys.stderr.write("usage: zeep_client.py WSDL_URL OPERATION JSON_ARGUMENTS\n")
        return 2
    wsdl, operation, arguments = sys.argv[1], sys.argv[2], json.loads(sys.argv[3])
    transport = ClosedProxyTransport(timeout=20, operation_timeout=20)
    client = zeep.Client(wsdl, transport=transport)
    result = client.service[operation](*arguments)
    flatten("", zeep.helpers.serialize_object(result, target_cls=dict))
    return 0


if __name__ == "__main__":
    sys.exit(main())
