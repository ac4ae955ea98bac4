/*
 * Declares the register of invoice return reasons as data instead of window code. DefinicaoTDVNF
 * describes the table, key, sequence, searches, entry fields and deletion check, and the
 * constructor hands that description to the generic register form, which works from it.
 */
#include "sales/invoicing/FormTDVNF.h"

TDefinicaoCadastro DefinicaoTDVNF()
{
    // Designated initializers must follow the order in which TDefinicaoCadastro declares its
    // members, so a new entry goes in its declared place. The search and the deletion check each
    // take one value, as :0; the latter needs just one matching invoice, hence its limit 1.
    return {.objeto = QStringLiteral("FormTDVNF"),
            .legenda = QStringLiteral("Motivos de Devolução de Nota Fiscal"),
            .titulo = QStringLiteral("MOTIVOS DE DEVOLUÇÃO"),
            .chaveMenu = QStringLiteral("formtdvnf"),
            .tabela = QStringLiteral("tdvnf"),
            .chaves = {QStringLiteral("tdvnf_id")},
            .sequencia = QStringLiteral("seq_tdvnf"),
            .campoDescricao = QStringLiteral("tdvnf_descricao"),
            .textoEntidade = QStringLiteral("o Tipo de Devolução"),
            .sqlBusca = QStringLiteral("select tdvnf_id, tdvnf_descricao from tdvnf where tdvnf_descricao like :0 order by tdvnf_descricao"),
            .tituloListagem = QStringLiteral("Tipos de Devolução"),
            .sqlListagem = QStringLiteral("select tdvnf_id, tdvnf_descricao from tdvnf  order by tdvnf_descricao"),
            .entradas = {{.controle = QStringLiteral("DBEdit1"), .rotulo = QStringLiteral("Descrição"), .campo = QStringLiteral("tdvnf_descricao"),
                          .tamanho = 254},   // no required field: a reason may go without its description
                         {.controle = QStringLiteral("DBEdit2"), .rotulo = QStringLiteral("% Penalidade"), .campo = QStringLiteral("tdvnf_penalidade"),
                          .tipo = TipoEntrada::Decimal, .tamanho = 10},
                         {.controle = QStringLiteral("DBCheckBox1"), .rotulo = QStringLiteral("Trata avarias"),
                          .campo = QStringLiteral("tdvnf_trataavaria"), .tipo = TipoEntrada::Marcacao, .inicial = QStringLiteral("N")}},
            .recusasExclusao = {{QStringLiteral("select nfcod from nf where nfmotivdevolnfcod = :0 limit 1"),
                                 QStringLiteral("Exclusão Rejeitada. Este Tipo de Devolução está sendo utilizado em Nota Fiscal!")}}};
}

// The definition is built anew for each window and passed by value as a temporary, so nothing here
// has to outlive the call.
TFormTDVNF::TFormTDVNF(QWidget *pai) : TFormCadastroSimples(DefinicaoTDVNF(), pai) {}
