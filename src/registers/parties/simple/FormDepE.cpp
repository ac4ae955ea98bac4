/*
 * Supplies the description from which TFormCadastroSimples runs the maintenance screen of table
 * depe, keyed by depecod.
 */
#include "registers/parties/simple/FormDepE.h"

// A department that any row of sece names in secedepecod must not be deleted, since that column is
// also half of the section's key. The query needs one row at most to prove the use, hence limit 1;
// the text beside it is the message for that refusal.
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
                            .limitarBusca = false,
                            .tituloListagem = "Departamentos de Empresas",
                            .dicaListagem = "Listagem de Departamentos da Empresa",
                            .recusasExclusao = {{"select secedepecod from sece where secedepecod= :0 limit 1",
                                                 "Exclusão Rejeitada. Departamento está sendo utilizado em Seções da Empresa!"}}},
                           pai)
{
}
