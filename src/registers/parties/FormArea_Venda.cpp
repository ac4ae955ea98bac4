/*
 * Describes the sales area register entirely as data for TFormCadastroSimples: table, key, search,
 * listing, the single edit field and the delete check.
 */
#include "registers/parties/FormArea_Venda.h"

// The form adds no behaviour of its own, so a change to the register is a change to these values.
// Names in .chaves, .campoDescricao and .entradas have to match columns of area_venda. The refusal
// query receives the area's key as :0, and one customer row using it is enough to block the
// deletion with the message beside it.
TFormArea_Venda::TFormArea_Venda(QWidget *pai)
    : TFormCadastroSimples({.objeto = "FormArea_Venda",
                            .legenda = "Manutenção de Área de Venda",
                            .titulo = "ÁREAS DE VENDA",
                            .chaveMenu = "venav",
                            .topicoAjuda = 38,
                            .tabela = "area_venda",
                            .chaves = {"av_codigo"},
                            .campoDescricao = "av_descricao",
                            .textoEntidade = "a Área de Venda",
                            .sqlBusca = "select av_codigo, av_descricao from area_venda where av_descricao like :0 order by av_descricao",
                            .tituloListagem = "Áreas de Venda",
                            .sqlListagem = "select av_codigo,av_descricao from area_venda order by av_descricao",
                            .dicaListagem = "Listagem de Aplicações do Produto",
                            .entradas = {{.controle = "DBEdit1", .rotulo = "Descrição", .campo = "av_descricao", .tamanho = 80}},
                            .recusasExclusao = {{"select cli_av_codigo from cli where cli_av_codigo=:0 limit 1",
                                                 "Exclusão Rejeitada. Área de Venda está sendo utilizada em Cliente!"}}},
                           pai)
{
}
