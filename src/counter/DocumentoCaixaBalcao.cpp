/*
 * Routes the cell just left in a payment document to the check that belongs to it, by field name;
 * a field not named here does nothing. The charge type drives two others: it decides whether
 * change is kept and is passed to the cheque number's validation.
 */
#include "counter/DocumentoCaixaBalcao.h"

#include "finance/cash/DesdobramentoEfetivacao.h"
#include "finance/titles/model/NumeroCheque.h"
#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/db/ConsultasSQL.h"

bool AjustarTrocoCheque(TDataSet &documentos)
{
    if (!documentos.ativo() || documentos.vazio()) return false;
    const bool cheque = ValorTexto(SelecionarValor(QStringLiteral("select tctdoc from tc where tccod = :0"),
                                                   documentos.campo(QStringLiteral("doctccod")).inteiro()))
                            .trimmed()
        == QLatin1String("CH");
    // Written only while the record is being edited and still holds a value, so merely browsing
    // cheques changes nothing.
    if (cheque && documentos.editando() && !documentos.campo(QStringLiteral("doctroco")).nulo())
        documentos.campo(QStringLiteral("doctroco")).limpar();
    return cheque;
}

void SairCampoDocumentoCaixa(TDesdobramentoEfetivacao &d, TCampo &campo)
{
    // the defaults of a new document (the invoice's number among them) are no typed text
    if (d.PreenchendoDocumento) return;
    const QString nome = campo.nome();
    TDataSet &ds = d.Documentos;
    if (nome == QLatin1String("doctccod")) {
        d.SairCobranca();
        AjustarTrocoCheque(ds);
    } else if (nome == QLatin1String("docv")) {
        d.SairValor();
    } else if (nome == QLatin1String("doclanccredcli") || nome == QLatin1String("docbaicredcli") || nome == QLatin1String("doctroco")) {
        d.SairCredito(nome);
    } else if (nome == QLatin1String("docnum")) {
        // Keeps at most 35 characters of the text as typed, taken before the validation receives
        // the field and may alter it.
        NumeroChequeDigitado = campo.texto().left(35);
        ValidarNumeroCheque(campo, ds.campo(QStringLiteral("doctccod")).inteiro(), ds.campo(QStringLiteral("docbancod")), ds.campo(QStringLiteral("docag")),
                            ds.campo(QStringLiteral("doccc")));
    }
}
