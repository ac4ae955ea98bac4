/*
 * Describes the main group register as data, in one definition that the generic register window
 * receives when it is constructed.
 */
#include "finance/cash/FormGrupoPrinc.h"

TDefinicaoCadastro DefinicaoGrupoPrinc()
{
    // Designated initializers must keep the order in which TDefinicaoCadastro declares its fields.
    // sqlBusca takes a description pattern as :0, while sqlListagem takes no parameter. The
    // refusal pairs a query on grupo_conta with the message to show; limit 1 is enough because one
    // group in use already blocks the deletion.
    return {.objeto = QStringLiteral("FormGrupoPrinc"),
            .legenda = QStringLiteral("Manutenção de Grupos Principais"),
            .titulo = QStringLiteral("GRUPOS PRINCIPAIS"),
            .chaveMenu = QStringLiteral("formgrupoprinc"),
            .tabela = QStringLiteral("grupo_princ"),
            .chaves = {QStringLiteral("gp_id")},
            .sequencia = QStringLiteral("seq_gp"),
            .campoDescricao = QStringLiteral("gp_descricao"),
            .textoEntidade = QStringLiteral("o Grupo Principal"),
            .sqlBusca = QStringLiteral("select gp_id , gp_descricao ,gp_codigo  from grupo_princ where gp_descricao like :0 order by gp_descricao"),
            .tituloListagem = QStringLiteral("Grupos Principais"),
            .sqlListagem = QStringLiteral("select gp_id ,gp_descricao ,gp_codigo  from grupo_princ order by gp_descricao"),
            .entradas = {{.controle = QStringLiteral("DBEdit1"), .rotulo = QStringLiteral("Descrição"), .campo = QStringLiteral("gp_descricao"),
                          .tamanho = 60},
                         {.controle = QStringLiteral("DBEdit2"), .rotulo = QStringLiteral("Código"), .campo = QStringLiteral("gp_codigo"), .tamanho = 10}},
            .recusasExclusao = {{QStringLiteral("select gc_gp_id from grupo_conta where gc_gp_id =:0 limit 1"),
                                 QStringLiteral("Exclusão Rejeitada. Grupo Principal está sendo utilizado em Grupo de Contas!")}}};
}

// The definition comes from a free function because the base class is constructed before any
// member of this one exists.
TFormGrupoPrinc::TFormGrupoPrinc(QWidget *pai) : TFormCadastroSimples(DefinicaoGrupoPrinc(), pai) {}
