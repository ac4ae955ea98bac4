/*
 * Supplies the description from which TFormCadastroSimples runs the maintenance screen of table
 * tme, the reasons for exclusion, each marked with the area it serves.
 */
#include "registers/parties/simple/FormTmex.h"

// The area is stored in tmettme as P, C or L. The three refusal queries look for the reason in pv,
// car and cxmv, and none of them consults tmettme, so a use in any of these tables counts whatever
// area is marked. Each query has its own message, which tells the user where the reason is in use.
TFormTmex::TFormTmex(QWidget *pai)
    : TFormCadastroSimples(
          {.objeto = "FormTmex",
           .legenda = "Tipos de Motivos de Exclusão ",
           .titulo = "MOTIVOS DE EXCLUSÃO",
           .chaveMenu = "cadtmex",
           .topicoAjuda = 76,
           .tabela = "tme",
           .chaves = {"tmecod"},
           .campoDescricao = "tmedes",
           .textoEntidade = "o Tipo de Devolução",
           .tituloListagem = "Motivos de Exclusão",
           .dicaListagem = "Listagem de Tipos de Cobrança",
           .entradas = {{.controle = "DBEdit1", .rotulo = "Descrição", .campo = "tmedes", .tamanho = 40, .obrigatorio = true},
                        {.controle = "DBRadioGroupUtilidade", .rotulo = "Utilidade", .campo = "tmettme", .tipo = TipoEntrada::Opcoes,
                         .tamanho = 1, .obrigatorio = true, .opcoes = {{"Pedido", "P"}, {"Carregamento", "C"}, {"Movimento de Caixa", "L"}}}},
           .recusasExclusao = {{"select pvtmecod from pv where pvtmecod = :0 limit 1",
                                "Exclusão Rejeitada. Este Tipo de Devolução está sendo utilizado em pedido!"},
                               {"select cartmecod from car where cartmecod = :0 limit 1",
                                "Exclusão Rejeitada. Este Tipo de Devolução está sendo utilizado em carregamento!"},
                               {"select cxmvtmecod from cxmv where cxmvtmecod = :0 limit 1",
                                "Exclusão Rejeitada. Este Tipo de Devolução está sendo utilizado em Movimento de Caixa!"}}},
          pai)
{
}
