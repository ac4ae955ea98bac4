/*
 * Supplies the description from which TFormCadastroSimples runs the maintenance screen of table
 * prac, keyed by praccod.
 */
#include "registers/parties/simple/FormPrac.h"

// Localities point to their square through locpraccod, so a single matching row in loc is enough
// to refuse the deletion with the message given here.
TFormPrac::TFormPrac(QWidget *pai)
    : TFormCadastroSimples({.objeto = "FormPrac",
                            .legenda = "Manutenção de Praças",
                            .titulo = "PRAÇAS",
                            .chaveMenu = "formpraca",
                            .topicoAjuda = 60,
                            .tabela = "prac",
                            .chaves = {"praccod"},
                            .campoDescricao = "pracdes",
                            .textoEntidade = "a Praça",
                            .tituloListagem = "Praças",
                            .dicaListagem = "Listagem de Praças",
                            .recusasExclusao = {{"select locpraccod from loc where locpraccod = :0 limit 1",
                                                 "Exclusão Rejeitada. Praça está sendo usada em Localidades!"}}},
                           pai)
{
}
