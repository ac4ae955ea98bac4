/*
 * Supplies the description from which TFormCadastroSimples runs the maintenance screen of table
 * rota, keyed by rotacod.
 */
#include "registers/parties/simple/FormRota.h"

// Localities point to their route through locrotacod, so a single matching row in loc is enough to
// refuse the deletion with the message given here.
TFormRota::TFormRota(QWidget *pai)
    : TFormCadastroSimples({.objeto = "FormRota",
                            .legenda = "Manutenção de Rotas",
                            .titulo = "ROTAS",
                            .chaveMenu = "formrota",
                            .topicoAjuda = 62,
                            .tabela = "rota",
                            .chaves = {"rotacod"},
                            .campoDescricao = "rotades",
                            .textoEntidade = "a Rota",
                            .tituloListagem = "Rotas",
                            .dicaListagem = "Listagem de Rotas",
                            .recusasExclusao = {{"select locrotacod from loc where locrotacod=:0 limit 1",
                                                 "Exclusão Rejeitada. Rota está sendo usada em Localidades!"}}},
                           pai)
{
}
