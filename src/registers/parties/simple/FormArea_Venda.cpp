/*
 * Declares the sales-area register and leaves all behaviour to the generic window.
 */
#include "registers/parties/simple/FormArea_Venda.h"

// The search and listing SELECTs are left out, so CompletarDefinicao makes them from the table,
// key and description: the listing becomes "select av_codigo,av_descricao from area_venda order by
// av_descricao". The description row is declared here because it takes 80 characters, not the
// default 40.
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
                            .tituloListagem = "Áreas de Venda",
                            .dicaListagem = "Listagem de Aplicações do Produto",
                            .entradas = {{.controle = "DBEdit1", .rotulo = "Descrição", .campo = "av_descricao", .tamanho = 80}},
                            .recusasExclusao = {{"select cli_av_codigo from cli where cli_av_codigo=:0 limit 1",
                                                 "Exclusão Rejeitada. Área de Venda está sendo utilizada em Cliente!"}}},
                           pai)
{
}
