/*
 * Explicitly instantiates both templates for the four hierarchy levels. Hierarquia.h declares them
 * extern, so other files use these copies.
 */
#include "catalog/Hierarquia.h"

namespace kx {

template class TResultadoHierarquia<TNivelDepartamento>;
template class TResultadoHierarquia<TNivelSecao>;
template class TResultadoHierarquia<TNivelCategoria>;
template class TResultadoHierarquia<TNivelSubCategoria>;
template class TKX_Hierarquia<TNivelDepartamento>;
template class TKX_Hierarquia<TNivelSecao>;
template class TKX_Hierarquia<TNivelCategoria>;
template class TKX_Hierarquia<TNivelSubCategoria>;

}  // namespace kx
