/*
 * Describes the pricing tax benefit register as data and hands it to TFormCadastroSimples, which
 * does all the work; the class adds no behaviour of its own.
 */
#include "registers/products/fiscal/FormBenef.h"

// The key benefcod comes from the named sequence, so it is not among the entries. Each query in
// recusasExclusao gets the key as :0, and a row found refuses the deletion with the message beside
// it: if a customer has clibenefcod 7, benefit 7 stays. A table that starts to refer to benef
// needs its own pair here. Field names in the entries must match the columns of the table, since
// they are given as plain text.
TFormBenef::TFormBenef(QWidget *pai)
    : TFormCadastroSimples(
          {.objeto = "FormBenef",
           .legenda = "Manutenção de Benefícios Tributários",
           .titulo = "BENEFÍCIOS TRIBUTÁRIOS [v22.12.12.01]",
           .chaveMenu = "formbenef",
           .topicoAjuda = 38,
           .tabela = "benef",
           .chaves = {"benefcod"},
           .sequencia = "benef_benefcod_seq",
           .campoDescricao = "benefdes",
           .textoEntidade = "o Benefício Tributário",
           .sqlBusca = "select benefcod, benefdes from benef where benefdes like :0 order by benefdes",
           .tituloListagem = "Benefícios Tributários",
           .sqlListagem = "select benefcod, benefdes, benefredaliqentrada, benefredaliqsaida from benef order by benefdes",
           .dicaListagem = "Listagem de Benefícios Tributários",
           .entradas = {{.controle = "DBEditDescricao", .rotulo = "Descrição", .campo = "benefdes", .tamanho = 254, .obrigatorio = true},
                        {.controle = "DBEditRedEntrada", .rotulo = "Redução de Aliq. ICMS na Precificação - Entrada",
                         .campo = "benefredaliqentrada", .tipo = TipoEntrada::Decimal, .tamanho = 10},
                        {.controle = "DBEditRedSaida", .rotulo = "Redução de Aliq. ICMS na Precificação - Saida", .campo = "benefredaliqsaida",
                         .tipo = TipoEntrada::Decimal, .tamanho = 10}},
           .recusasExclusao = {{"select cliparcod from cli where clibenefcod = :0 limit 1",
                                "Exclusão Rejeitada. Benefício Tributário está sendo utilizado em Cliente."},
                               {"select tribbenefbenefcod from tribbenef where tribbenefbenefcod = :0 limit 1",
                                "Exclusão Rejeitada. Benefício Tributário está sendo utilizado em Produto."}}},
          pai)
{
}
