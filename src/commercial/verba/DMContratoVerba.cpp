/*
 * Sets up the field rules of the contract register and the values a contract carries when it is
 * created. The constructor gives the base class the table, key, columns and sequence, then labels
 * the fields and registers the checks on the supplier and distribution codes. QNewRecord fills the
 * defaults when a record is started, and QBeforePost repeats the company just before an insert is
 * posted.
 */
#include "commercial/verba/DMContratoVerba.h"

#include "framework/db/AcessoServidor.h"
#include "framework/session/Sessao.h"

#include <QDate>

namespace {
// The contract's contratoverbaobs column is not in this list; the form reads it with its own
// select and only shows it.
const QStringList kColunasContratoVerba{
    "contratoverbacod",        "contratoverbaempparcod", "contratoverbaforparcod",        "contratoverbatipoverba",
    "contratoverbavalortotal", "contratoverbadtinicio",  "contratoverbadtfim",            "contratoverbadtpag",
    "contratoverbafinalidade", "contratoverbastatus",    "contratoverbamargemcompensada", "contratoverbadistri_cod",
    "contratoverbarepdes",     "contratoverbarepcnpjcpf"};
}

TDMContratoVerba::TDMContratoVerba(QObject *dono)
    : TDataModuleCadastro(dono, QStringLiteral("contratoverba"), {QStringLiteral("contratoverbacod")}, kColunasContratoVerba)
{
    NomeSequencia = QStringLiteral("contratoverba_contratoverbacod_seq");
    Q.definirCampo(QStringLiteral("contratoverbacod")).definirRotulo(QStringLiteral("Código"));
    Q.definirCampo(QStringLiteral("contratoverbaforparcod")).definirRotulo(QStringLiteral("Fornecedor")).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("contratoverbatipoverba")).definirRotulo(QStringLiteral("Tipo de verba")).definirObrigatorio(true);
    Q.definirCampo(QStringLiteral("contratoverbavalortotal"))
        .definirRotulo(QStringLiteral("Valor total"))
        .definirObrigatorio(true)
        .definirFormatoExibicao(QStringLiteral("#,##0.00"));
    Q.definirCampo(QStringLiteral("contratoverbafinalidade")).definirRotulo(QStringLiteral("Finalidade")).definirTamanho(50);
    Q.definirCampo(QStringLiteral("contratoverbamargemcompensada")).definirRotulo(QStringLiteral("Margem Compensada")).definirTamanho(5);
    Q.definirCampo(QStringLiteral("contratoverbarepdes")).definirRotulo(QStringLiteral("Representante comercial")).definirTamanho(150);
    Q.definirCampo(QStringLiteral("contratoverbarepcnpjcpf")).definirRotulo(QStringLiteral("CNPJ/CPF")).definirTamanho(18);
    CampoFocoNovoRegistro = QStringLiteral("contratoverbaforparcod");
    // Each check looks the code up in its own table, with :0 as the code. The supplier is also
    // mandatory, while the distribution is not declared so.
    ExigirCodigoExistente(QStringLiteral("contratoverbaforparcod"), QStringLiteral("select forparcod from forn where forparcod = :0"));
    ExigirCodigoExistente(QStringLiteral("contratoverbadistri_cod"), QStringLiteral("select distri_cod from distri where distri_cod = :0"));
}

void TDMContratoVerba::QNewRecord(TDataSet &ds)
{
    // The base defaults go first, so the values set below win where both touch the same field.
    TDataModuleCadastro::QNewRecord(ds);
    const QDate hoje = QDate::currentDate();
    ds.campo(QStringLiteral("contratoverbaempparcod")).definirValor(EmpresaAtual);
    // The texts must stay equal to the ones the form binds to its check box, "Ativa" and
    // "Inativa".
    ds.campo(QStringLiteral("contratoverbastatus")).definirValor(QStringLiteral("Ativa"));
    ds.campo(QStringLiteral("contratoverbamargemcompensada")).definirValor(QStringLiteral("N"));
    for (const char *c : {"contratoverbadtinicio", "contratoverbadtfim", "contratoverbadtpag"}) ds.campo(QString::fromLatin1(c)).definirValor(hoje);
}

// Editing an existing contract leaves its company as stored, because only the insert state sets
// it.
void TDMContratoVerba::QBeforePost(TDataSet &ds)
{
    // the company again on a new contract (its code comes from the sequence in the base)
    if (ds.estado() == EstadoDataSet::Insercao) ds.campo(QStringLiteral("contratoverbaempparcod")).definirValor(EmpresaAtual);
    TDataModuleCadastro::QBeforePost(ds);
}
