/*
 * Supplies the description from which TFormCadastroSimples runs the maintenance screen of table
 * func, including a lookup of the occupation code in table cbo. Its two-character funcsigla
 * matters beyond this screen: the queries of FormReg recognise a supervisor by the value 'SP'
 * there.
 */
#include "registers/parties/simple/FormFunc.h"

// Changing the acronym of the 'SP' function takes its employees out of the supervisors FormReg
// accepts. The CBO lookup works both ways: sqlDescricao finds the description of one exact code,
// while sqlLista finds codes by a pattern on the description, which it casts to varchar before
// comparing. The search has its own SQL because it also returns funcsigla.
TFormFunc::TFormFunc(QWidget *pai)
    : TFormCadastroSimples(
          {.objeto = "FormFunc",
           .legenda = "Manutenção de Funções",
           .titulo = "FUNÇÕES",
           .chaveMenu = "formfunc",
           .topicoAjuda = 29,
           .tabela = "func",
           .chaves = {"funccod"},
           .campoDescricao = "funcdes",
           .textoEntidade = "a função",
           .sqlBusca = "select funccod, funcdes, funcsigla from func where funcdes like :0 order by funcdes",
           .campoFocoBusca = "funccod",
           .ajuda = false,
           .entradas = {{.controle = "DBEdit1", .rotulo = "Descrição", .campo = "funcdes", .tamanho = 40, .obrigatorio = true},
                        {.controle = "DBEditSigla", .rotulo = "Sigla", .campo = "funcsigla", .tamanho = 2, .obrigatorio = true},
                        {.controle = "DBEditDesconto", .rotulo = "Desconto", .campo = "func_desconto", .tipo = TipoEntrada::Decimal, .tamanho = 10},
                        {.controle = "DBEditCBOCod",
                         .rotulo = "CBO",
                         .campo = "funccbocod",
                         .tipo = TipoEntrada::Codigo,
                         .tamanho = 6,
                         .obrigatorio = true,
                         .lookup = {.botao = "bbCBO",
                                    .dica = "Listagem de Códigos Brasileiros de Ocupações",
                                    .descricoes = {"EditCboDes"},
                                    .sqlDescricao = "select cbodes as Descrição from cbo where cbocod =:0 ",
                                    .sqlLista = "select cbocod as Código, cbodes as Descrição from cbo where cast(cbodes as varchar(254)) "
                                                "like :0 order by cbodes"}}},
           // employees keep the code of their function
           .recusasExclusao = {{"select funfunccod from fun where funfunccod = :0 limit 1",
                                "Exclusão Rejeitada. Função está sendo utilizada em Funcionários!"}}},
          pai)
{
}
