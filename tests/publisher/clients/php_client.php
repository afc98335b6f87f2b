<?php
// Calls one operation through PHP's SoapClient, built from the service's WSDL, and prints the
// result flattened to one "path<TAB>type<TAB>value" line per value (see flatten below), so that
// the test can compare what each client decoded, with its types.
// Usage: php php_client.php WSDL_URL OPERATION JSON_ARGUMENTS
ini_set('default_socket_timeout', '20');
if ($argc != 4) {
    fwrite(STDERR, "usage: php_client.php WSDL_URL OPERATION JSON_ARGUMENTS\n");
    exit(2);
}
[, $wsdl, $operation, $json] = $argv;
$arguments = json_decode($json, false, 16, JSON_THROW_ON_ERROR);

function text(string $s): string {
    return strtr($s, ["\\" => "\\\\", "\t" => "\\t", "\n" => "\\n", "\r" => "\\r"]);
}

function flatten(string $path, $value): void {
    if (is_object($value)) {
        foreach (get_object_vars($value) as $name => $member) {
            flatten($path === '' ? $name : "$path.$name", $member);
        }
    } elseif (is_array($value)) {
        echo "$path\tarray\t", count($value), "\n";
        foreach (array_values($value) as $i => $item) flatten("{$path}[$i]", $item);
    } elseif (is_bool($value)) {
        echo "$path\tboolean\t", $value ? 'true' : 'false', "\n";
    } elseif (is_int($value)) {
        echo "$path\tint\t$value\n";
    } elseif (is_float($value)) {
        echo "$path\tdouble\t", sprintf('%.15G', $value), "\n";
    } elseif (is_string($value)) {
        echo "$path\tstring\t", text($value), "\n";
    } elseif ($value !== null) {
        echo "$path\t", gettype($value), "\t?\n";
    }
}

$client = new SoapClient($wsdl, [
    'cache_wsdl' => WSDL_CACHE_NONE,
    'connection_timeout' => 10,
    'exceptions' => true,
]);
flatten('', $client->__soapCall($operation, $arguments));
