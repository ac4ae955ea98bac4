/*
 * Describes the CEST register as data for TFormCadastroSimples; unlike a register with a sequence,
 * its key is a number the user types.
 */
#include "registers/products/fiscal/FormCEST.h"

// No sequence is given, so cestnum is an obligatory entry and the rule in unicidades guards it:
// typing a number already stored raises the message with that number in place of %1. The search
// and the listing cut the description to 50 characters, while the entry accepts 254. A CEST that a
// product names in procest cannot be deleted.
TFormCEST::TFormCEST(QWidget *pai)
    : TFormCadastroSimples(
          {.objeto = "FormCEST",
           .legenda = "Manutenção de CEST",
           .titulo = " CEST (Código Especificador da Substituição Tributária)[v23.03.27.01]",
           .chaveMenu = "formcest",
           .tabela = "cest",
           .chaves = {"cestnum"},
           .campoDescricao = "cestdes",
           .textoEntidade = "a CEST",
           .sqlBusca = "select cestnum,cast(cestdes as varchar(50)) as Descricao from cest where cestdes like :0 order by cestdes",
           .tituloListagem = "CEST",
           .sqlListagem = "select cestnum,cast(cestdes as varchar(50)) from cest order by cestdes",
           .dicaListagem = "Listagem de CEST",
           .ajuda = false,
           .entradas = {{.controle = "DBEditNumero", .rotulo = "Número", .campo = "cestnum", .tipo = TipoEntrada::Numero, .tamanho = 15,
                         .obrigatorio = true},
                        {.controle = "DBEditItem", .rotulo = "Item", .campo = "cestitem", .tipo = TipoEntrada::Numero, .tamanho = 10},
                        {.controle = "DBEditDescricao", .rotulo = "Descrição", .campo = "cestdes", .tamanho = 254, .obrigatorio = true}},
           .recusasExclusao = {{"select procod from pro where procest = :0 limit 1",
                                "Exclusão Rejeitada. CEST está sendo utilizado em Produto!"}},
           .unicidades = {{"cestnum", "select cestnum from cest where cestnum = :0", "O CEST número \"%1\" já está cadastrado."}}},
          pai)
{
}
