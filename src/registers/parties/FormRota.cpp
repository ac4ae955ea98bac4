/*
 * Configures a register window for the table rota through the settings structure of
 * TFormCadastroSimples, adding no code of its own.
 */
#include "registers/parties/FormRota.h"

// Designated initializers have to follow the order in which the structure declares its members, so
// a new setting goes in at its declared place. The first text of a recusasExclusao pair is the
// query that looks for a use of the key given as :0, the second the message for the refusal.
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
                            .sqlBusca = "select rotacod,rotades from rota where rotades like :0 order by rotades",
                            .tituloListagem = "Rotas",
                            .sqlListagem = "select rotacod,rotades from rota order by rotades",
                            .dicaListagem = "Listagem de Rotas",
                            .entradas = {{.controle = "DBEdit1", .rotulo = "Descrição", .campo = "rotades", .tamanho = 40, .obrigatorio = true}},
                            .recusasExclusao = {{"select locrotacod from loc where locrotacod=:0 limit 1",
                                                 "Exclusão Rejeitada. Rota está sendo usada em Localidades!"}}},
                           pai)
{
}
