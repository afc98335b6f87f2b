/*
 * Builds the list of port-type descriptors, once per process, for the SOAP dispatcher and the WSDL
 * publisher to walk.
 */
#include "service/Registro.h"

#include "catalog/Hierarquia.h"
#include "catalog/KXEstoque.h"
#include "catalog/KXFilial.h"
#include "catalog/KXMarca.h"
#include "catalog/KXPreco.h"
#include "catalog/KXProduto.h"
#include "customers/KXCliente.h"
#include "orders/KXPedido.h"

namespace kx {

const std::vector<const soap::PortTypeInfo*>& PortTypesRegistrados() {
  // A function-local static is built on the first call. Its order is the order in which
  // InspectionDocument lists the services.
  static const std::vector<const soap::PortTypeInfo*> portTypes{
      &TKX_Produto::PortType(),
      &TKX_Departamento::PortType(),
      &TKX_Categoria::PortType(),
      &TKX_SubCategoria::PortType(),
      &TKX_Secao::PortType(),
      &TKX_Cliente::PortType(),
      &TKX_Marca::PortType(),
      &TKX_Estoque::PortType(),
      &TKX_Preco::PortType(),
      &TKX_Filial::PortType(),
      &TKX_Pedido::PortType(),
  };
  return portTypes;
}

}  // namespace kx
