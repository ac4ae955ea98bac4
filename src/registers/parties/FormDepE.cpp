/*
 * Supplies the complete definition of a maintenance screen over table depe to
 * TFormCadastroSimples, and adds no behaviour of its own.
 */
#include "registers/parties/FormDepE.h"

// Each row is keyed by depecod, and its one entry is the mandatory depedes. The search puts its
// pattern in :0 and matches it with like, while the listing takes no parameter and returns the
// whole table; both order by depedes. The refusal query compares secedepecod with :0, so limit 1
// is enough: a single section using the department already justifies the message.
TFormDepE::TFormDepE(QWidget *pai)
    : TFormCadastroSimples({.objeto = "FormDepE",
                            .legenda = "Manutenção de Departamentos de Empresas",
                            .titulo = "DEPARTAMENTOS DE EMPRESAS",
                            .chaveMenu = "formdepe",
                            .topicoAjuda = 25,
                            .tabela = "depe",
                            .chaves = {"depecod"},
                            .campoDescricao = "depedes",
                            .textoEntidade = "o Departamento da Empresa",
                            .sqlBusca = "select depecod,depedes from depe where depedes like :0 order by depedes",
                            .limitarBusca = false,
                            .tituloListagem = "Departamentos de Empresas",
                            .sqlListagem = "select depecod,depedes from depe order by depedes",
                            .dicaListagem = "Listagem de Departamentos da Empresa",
                            .entradas = {{.controle = "DBEdit1", .rotulo = "Descrição", .campo = "depedes", .tamanho = 40, .obrigatorio = true}},
                            .recusasExclusao = {{"select secedepecod from sece where secedepecod= :0 limit 1",
                                                 "Exclusão Rejeitada. Departamento está sendo utilizado em Seções da Empresa!"}}},
                           pai)
{
}
