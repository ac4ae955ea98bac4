/*
 * Builds the CST register wholly from the description record passed to TFormCadastroSimples; the
 * constructor body is empty, so fields, queries, messages and the uniqueness check are all changed
 * in that record.
 */
#include "registers/products/fiscal/FormCadCst.h"

// The memo carries its own read and update statements, both keyed by cstid. Parameter order
// matters in the update: :0 is the text and :1 the key. The cstcod entry is mandatory and holds up
// to 3 digits, and the unicidades query looks that same column up, so renaming it means changing
// the entry, the search, the listing and the check together.
TFormCadCst::TFormCadCst(QWidget *pai)
    : TFormCadastroSimples(
          {.objeto = "FormCadCst",
           .legenda = "Manutenção de C.S.T - Código de Substituição Tributária",
           .titulo = "Cadastro de CST",
           .chaveMenu = "formcadcst",
           .topicoAjuda = 29,
           .tabela = "cst",
           .chaves = {"cstid"},
           .sequencia = "cst_cstid_seq",
           .campoDescricao = "csttributacao",
           .textoEntidade = "o Código de Substituição Tributária",
           .sqlBusca = "select cstid, cstcod as Cod, Cast(csttributacao as varchar(200)) as Descrição from cst where "
                       "Cast(csttributacao as varchar(200)) like :0 order by cstid",
           .campoFocoBusca = "cstcod",
           .tituloListagem = "Códigos de Substituição tributária",
           .sqlListagem = "select cstcod,csttributacao from cst order by csttributacao",
           .dicaListagem = "Listagem de C.S.T.s",
           .entradas = {{.controle = "DBEditCodigo", .rotulo = "Código", .campo = "cstcod", .tipo = TipoEntrada::Numero, .tamanho = 3,
                         .obrigatorio = true},
                        {.controle = "DBEditOrigem", .rotulo = "Origem", .campo = "cstorigem", .tamanho = 254},
                        {.controle = "DBMemoTributacao",
                         .rotulo = "Descrição",
                         .campo = "csttributacao",
                         .tipo = TipoEntrada::Memo,
                         .sqlLeitura = "Select csttributacao from cst where cstid = :0",
                         .sqlGravacao = "update cst set csttributacao = :0 where cstid = :1"}},
           .unicidades = {{"cstcod", "select cstcod from cst where cstcod = :0", "Código de Substituição tributária já cadastrado."}}},
          pai)
{
}
