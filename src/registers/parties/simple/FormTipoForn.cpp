/*
 * Supplies the description from which TFormCadastroSimples runs the maintenance screen of table
 * tforn, whose key tforcod is itself an entry field.
 */
#include "registers/parties/simple/FormTipoForn.h"

// The uniqueness query does not exclude the current record, so it would find the record's own row
// on an edit; somenteInclusao limits it to inclusion for that reason. %1 in the message marks the
// place of the code. The search pattern is matched against the code, not the description.
TFormTipoForn::TFormTipoForn(QWidget *pai)
    : TFormCadastroSimples(
          {.objeto = "FormTipoForn",
           .legenda = "Tipo de Fornecedor",
           .titulo = "TIPO DE FORNECEDOR",
           .chaveMenu = "formtipoforn",
           .topicoAjuda = 68,
           .tabela = "tforn",
           .chaves = {"tforcod"},
           .campoDescricao = "tfordes",
           .textoEntidade = "Tipo de Fornecedor",
           .sqlBusca = "select * from  tforn where tforcod like :0 order by tfordes",
           .campoFocoBusca = "tforcod",
           .tituloListagem = "Tipo de Fornecedor",
           .sqlListagem = "select * from tforn order by tforcod",
           .entradas = {{.controle = "DBEditCod", .rotulo = "Código", .campo = "tforcod", .tamanho = 2},
                        {.controle = "DBEdit1", .rotulo = "Descrição", .campo = "tfordes", .tamanho = 40}},
           .recusasExclusao = {{"select fortforcod from forn where fortforcod = :0 limit 1",
                                "Exclusão Rejeitada. Tipo de Fornecedor está sendo utilizado no cadastro de Fornecedores!"}},
           .unicidades = {{.campo = "tforcod", .sql = "select 1 from tforn where tforcod = :0",
                           .mensagem = "O Código: '%1' já está sendo utilizado.", .somenteInclusao = true}}},
          pai)
{
}
