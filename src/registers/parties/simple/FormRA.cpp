/*
 * Supplies the description from which TFormCadastroSimples runs the maintenance screen of table
 * ra, keyed by racod.
 */
#include "registers/parties/simple/FormRA.h"

// The texts and the refusal query depend on the same key: :0 stands for the racod being deleted,
// and one customer holding it in cliracod blocks the deletion. A further table that stores this
// code would need its own entry in recusasExclusao.
TFormRA::TFormRA(QWidget *pai)
    : TFormCadastroSimples({.objeto = "FormRA",
                            .legenda = "Manutenção de Ramos de Atividades",
                            .titulo = "RAMOS DE ATIVIDADES",
                            .chaveMenu = "formra",
                            .topicoAjuda = 57,
                            .tabela = "ra",
                            .chaves = {"racod"},
                            .campoDescricao = "rades",
                            .textoEntidade = "o Ramo de Atividade",
                            .tituloListagem = "Ramos de Atividades",
                            .dicaListagem = "Listagem de Ramos de Atividades",
                            // a customer keeps the code of its branch
                            .recusasExclusao = {{"select cliracod from cli where cliracod = :0 limit 1",
                                                 "Exclusão Rejeitada. Ramo de Atividade está sendo utilizado em Cliente!"}}},
                           pai)
{
}
