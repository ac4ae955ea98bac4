/*
 * Configures a register window for the table prac by handing one settings structure to
 * TFormCadastroSimples; the constructor body is empty, so the window's working comes from that
 * base.
 */
#include "registers/parties/FormPrac.h"

// The chaveMenu "formpraca" is also the key under which RegistrarRotinasCadastrosSimples registers
// this class, and it differs from the object name. One loc row holding the key is enough to refuse
// a deletion, hence limit 1.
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
                            .sqlBusca = "select praccod,pracdes from prac where pracdes like :0 order by pracdes",
                            .tituloListagem = "Praças",
                            .sqlListagem = "select praccod,pracdes from prac order by pracdes",
                            .dicaListagem = "Listagem de Praças",
                            .entradas = {{.controle = "DBEdit1", .rotulo = "Descrição", .campo = "pracdes", .tamanho = 40, .obrigatorio = true}},
                            .recusasExclusao = {{"select locpraccod from loc where locpraccod = :0 limit 1",
                                                 "Exclusão Rejeitada. Praça está sendo usada em Localidades!"}}},
                           pai)
{
}
