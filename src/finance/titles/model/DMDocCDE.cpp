/*
 * Holds one document in three datasets, each with a parameterised select and the key and column
 * lists that its cached writes use. Loading a document reopens its history with the code and
 * company found in the loaded row, so the history follows QDoc and not the caller's arguments. The
 * link to an instalment is opened on its own, with its full key. Nothing here applies the cached
 * updates.
 */
#include "finance/titles/model/DMDocCDE.h"

#include "framework/data/CamposObrigatorios.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

namespace {

// Every document column but the change, the bank-slip print, the guarantor, the provision,
// the renegotiation and the anticipation author, which other windows keep.
QStringList ColunasDocCDE()
{
    // The fragments join into one string that is split at single spaces, so each fragment but the
    // last must end with a space; without it two column names would fuse into one. A column
    // missing here is still read by the select but is not in the list given for writing.
    return QStringLiteral(
               "doccod docempparcod doctipo docsta docv docdvenc docdsta docfunparcod docdvenco docdesc docjuros doctdvchcod docobs docsit "
               "docdsit docnn docdescb docjurosb doc_d_competencia doc_conta_id doc_cc_id docimpresso docnominal doc_valor_protesto "
               "doc_orgao_protesto doc_arq_remessa docobsbol doc_sispag_tipo_pag doc_sispag_forma_pag doc_sispag_ban_fav doc_sispag_ag_fav "
               "doc_sispag_cc_fav doc_sispag_dac_fav doc_sispag_dvcb doc_sispag_fator_venc doc_sispag_campo_livre doc_pagdoc_id "
               "doc_bol_carteira doc_bol_carteira_aux doc_bol_ocorrencia doccxmvcod doc_numcontrato doclanccredcli docbaicredcli doccedparcod "
               "doccedbolagced doccedbolccced doccedboldvag doccedboldvcc docbordcod doc_vale doc_agrup doc_cx_ef doccarcod docefetcxcod "
               "docefetusuparcod docefetdt docdonocxcod docdonousuparcod docdonodt doctaxacartao doctccod docnum docbancod docag doccc docdpag "
               "docdbai docdevparcod docdlan docdemi doc_notafiscal doc_cart_codigo docrcaparcod docparc")
        .split(u' ');
}

} // namespace

TDMDocCDE::TDMDocCDE(QObject *dono)
    : QObject(dono), QDoc(QStringLiteral("select * from doc where doccod = :0 and docempparcod = :1")),
      QCDE(QStringLiteral("select * from cde where cdedoccod = :0 and cdecprpgcprempparcod = :1 and cdecprpgcprcod = :2 and cdecprpgcod = :3")),
      QDocs(QStringLiteral("select * from docs where docsdoccod = :0 and docsdocempparcod = :1 order by docsd")), DsDoc(&QDoc)
{
    setObjectName(QString());   // several at once
    QDoc.atualizacao() = AtualizacaoTabela(QStringLiteral("doc"), {QStringLiteral("doccod")}, ColunasDocCDE());
    // The same four columns serve as key and as written columns: a link row is nothing but its
    // key.
    const QStringList cde{QStringLiteral("cdecprpgcprempparcod"), QStringLiteral("cdecprpgcprcod"), QStringLiteral("cdecprpgcod"), QStringLiteral("cdedoccod")};
    QCDE.atualizacao() = AtualizacaoTabela(QStringLiteral("cde"), cde, cde);
    // Status and date belong to the key, so one document can hold the same status several times at
    // different moments. Only docsfunparcod is written without being part of the key.
    QDocs.atualizacao() = AtualizacaoTabela(QStringLiteral("docs"),
                                            {QStringLiteral("docsdocempparcod"), QStringLiteral("docsdoccod"), QStringLiteral("docsdocsta"), QStringLiteral("docsd")},
                                            {QStringLiteral("docsdocempparcod"), QStringLiteral("docsdoccod"), QStringLiteral("docsdocsta"),
                                             QStringLiteral("docsd"), QStringLiteral("docsfunparcod")});
    // Both zeros are placeholders. The code is replaced when the row is posted, but the company is
    // not filled in here, so the user of the module sets it.
    QDoc.aoNovoRegistro = [](TDataSet &ds) {
        ds.campo(QStringLiteral("doccod")).definirValor(0);
        ds.campo(QStringLiteral("docempparcod")).definirValor(0);
    };
    // Only an inserted row draws a number from seq_doc; an edited one keeps its code. The required
    // fields are checked first, while a new row still has code 0.
    QDoc.antesGravar = [this](TDataSet &ds) {
        ValidarCamposObrigatorios(&DsDoc);
        if (ds.situacaoRegistro() == SituacaoRegistro::Inserido)
            ds.campo(QStringLiteral("doccod")).definirValor(SelecionarValor(QStringLiteral("select nextval ('seq_doc')")));
    };
    QDoc.aposRolar = [this](TDataSet &) { AbrirHistorico(); };
    // The flags are set on the fields again after each opening: all four parts of the link must be
    // filled.
    QCDE.aposAbrir = [](TDataSet &ds) {
        for (TCampo *c : ds.campos()) c->definirObrigatorio(true);
    };
}

void TDMDocCDE::AbrirDocumento(int codigo)
{
    QDoc.fechar();
    QDoc.definirParametros(QVariantList{codigo, EmpresaAtual});
    QDoc.abrir();
    AbrirHistorico();
}

void TDMDocCDE::AbrirVinculo(int documento, int empresa, int titulo, int parcela)
{
    QCDE.fechar();
    QCDE.definirParametros(QVariantList{documento, empresa, titulo, parcela});
    QCDE.abrir();
}

// Without a document the parameters are 0 and 0, so the dataset is still open and usable. A newly
// inserted document also carries 0 and 0 until its code is drawn. Rows come oldest first.
void TDMDocCDE::AbrirHistorico()
{
    QDocs.fechar();
    QDocs.definirParametros(QVariantList{QDoc.vazio() ? QVariant(0) : QDoc.campo(QStringLiteral("doccod")).valor(),
                                         QDoc.vazio() ? QVariant(0) : QDoc.campo(QStringLiteral("docempparcod")).valor()});
    QDocs.abrir();
}
