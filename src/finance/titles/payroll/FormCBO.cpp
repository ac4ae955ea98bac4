/*
 * Sets up the register of occupation codes purely as data: the constructor gives
 * TFormCadastroSimples the table, key, fields, queries and refusals, and adds no behaviour of its
 * own.
 */
#include "finance/titles/payroll/FormCBO.h"

// Designated initializers must follow the order in which the members are declared, so a new entry
// goes in its declared place. The code is typed rather than generated, hence the uniqueness query
// on cbocod, and a code still referred to by func is refused deletion with the message beside the
// query.
TFormCBO::TFormCBO(QWidget *pai)
    : TFormCadastroSimples(
          {.objeto = "FormCBO",
           .legenda = "Manutenção de C.B.O.s - Códigos Brasileiros de Ocupações",
           .titulo = "Código Brasileiro de Ocupações",
           .chaveMenu = "formcbo",
           .topicoAjuda = 27,
           .tabela = "cbo",
           .chaves = {"cbocod"},
           .campoDescricao = "cbodes",
           .textoEntidade = "o Código Brasileiro de Ocupação",
           .sqlBusca = "select cbocod,cbodes from cbo where cbodes like :0 order by cbodes",
           .campoFocoBusca = "cbocod",
           .tituloListagem = "Códigos Brasileiros de Ocupações",
           .sqlListagem = "select cbocod,cbodes from cbo order by cbodes",
           .dicaListagem = "Listagem de Códigos Brasileiros de Ocupações",
           .entradas = {{.controle = "DBEditCod", .rotulo = "C.B.O.", .campo = "cbocod", .tipo = TipoEntrada::Numero, .tamanho = 6, .obrigatorio = true},
                        {.controle = "DBEdit1", .rotulo = "Descrição", .campo = "cbodes", .tamanho = 200, .obrigatorio = true}},
           .recusasExclusao = {{"select funccbocod from func where funccbocod= :0 limit 1",
                                "Exclusão Rejeitada. C.B.O está sendo utilizado em Funções!"}},
           .unicidades = {{.campo = "cbocod", .sql = "select cbocod from cbo where cbocod = :0 ",
                           .mensagem = "Código Brasileiro de Ocupação já cadastrado."}}},
          pai)
{
}
