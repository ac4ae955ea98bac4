/*
 * Takes receivables out of their protest statuses. It reuses the base window with fewer date
 * filters, its own grid columns and its own query, in which the protest value and office can be
 * typed. Estornar counts the marked rows and asks for confirmation, then collects the key and the
 * two typed values of each one and hands them to EstornarStatusProtesto in a single call.
 */
#include "finance/cash/FormEstProtesto.h"

#include "finance/cash/SelecaoBaixa.h"
#include "finance/cash/ServicoProtesto.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/GradeDados.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/session/Sessao.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

TFormEstProtesto::TFormEstProtesto(QWidget *pai) : TFormEstornoBaixaBase(QStringLiteral("FormEstProtesto"), false, pai)
{
    tbGravar->setText(QStringLiteral("&Gravar"));
    // The higher index goes first: removing 2 first would move item 3 down to 2 and the second
    // call would miss it. Issue date (0) and due date (1) keep their positions, which matters
    // because Selecionar passes the index on as the date type.
    ComboData->removeItem(3);
    ComboData->removeItem(2);
    ComboData->setCurrentIndex(1);
    // The hidden fields are still read by Selecionar, and they simply stay empty.
    OcultarFiltrosCobranca();
    // The mark must remain the first column, since the base window addresses it by index 0 for
    // marking, header clicks and the header text.
    if (TModeloDataSet *m = ModeloDaGrade(DBGrid1))
        m->definirColunas({{QStringLiteral("check"), QStringLiteral(" "), 20}, {QStringLiteral("docdevparcod"), QStringLiteral("Cód.Devedor")},
                           {QStringLiteral("pardes"), QStringLiteral("Devedor"), 180},
                           {QStringLiteral("doc_valor_protesto"), QStringLiteral("Valor Do Protesto")},
                           {QStringLiteral("doc_orgao_protesto"), QStringLiteral("Orgao Do Protesto"), 140}, {QStringLiteral("docsta"), QStringLiteral("Status")},
                           {QStringLiteral("doc_notafiscal"), QStringLiteral("NF")}, {QStringLiteral("doctipo"), QStringLiteral("Tipo")},
                           {QStringLiteral("docdvenc"), QStringLiteral("Dt. de Venc")}, {QStringLiteral("docv"), QStringLiteral("Valor")},
                           {QStringLiteral("docnum"), QStringLiteral("Documento")}, {QStringLiteral("docbancod"), QStringLiteral("Banco")},
                           {QStringLiteral("docag"), QStringLiteral("Agência")}, {QStringLiteral("docdlan"), QStringLiteral("Dt. de Lanç.")},
                           {QStringLiteral("doccc"), QStringLiteral("Conta Corr.")}});
    AplicarLado();
}

void TFormEstProtesto::AplicarLado()
{
    setWindowTitle(QStringLiteral("Estorno de Protestos"));
    PanelTitulo->setText(QStringLiteral("ESTORNO DE PROTESTOS"));
    LabelTotal->setToolTip(QStringLiteral("Total Documentos a Protestar"));
}

// The :e placeholder receives the logged company from the base ValoresLista. The text stops inside
// its where clause with no order by, because Selecionar passes the filter conditions and the order
// separately. The left join keeps documents whose debtor has no row in par.
QString TFormEstProtesto::SQLLista() const
{
    return QStringLiteral("select cast('' as varchar(1)) as \"check\", docdevparcod, pardes, doccod, doctipo, docsta, docdvenc, docv, docdpag, docnum,"
                          " doctccod, docbancod, docempparcod, docag, doccc, doc_valor_protesto, doc_orgao_protesto, cast(docdlan as date) as docdlan,"
                          " docdsta, docfunparcod, ") +
           ExpressaoNotaFiscalParcela() +
           QStringLiteral(" as doc_notafiscal from doc left join par on docdevparcod = parcod"
                          " where docempparcod = :e and doctipo in ('CRC','CRO') and docdbai is null and docsta in ('EP','PT','NE')");
}

void TFormEstProtesto::Estornar()
{
    if (!exigirDireito(direitoAcao())) return;
    if (!Lista.Q.ativo()) return;
    const int marcados = Lista.Quantidade();
    // Checked here as well as in ExecutarSobreMarcados, otherwise the question below would be
    // asked about 0 documents.
    if (marcados == 0) {
        MostrarMensagem(QStringLiteral("Selecione ao menos um documento."), tmInformacao);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Número de documentos a Estornar: %1. Prosseguir com Estorno?").arg(marcados), tmConfirmacao) != mrYes) return;
    // only the marked rows are written: their status, its date and employee, protest value and office
    ExecutarSobreMarcados(
        QStringLiteral("Selecione ao menos um documento."), [](TDataSet &ds) {
            QList<TLinhaEstornoProtesto> linhas;
            for (ds.primeiro(); !ds.eof(); ds.proximo())
                linhas << TLinhaEstornoProtesto{ds.campo(QStringLiteral("doccod")).inteiro(), ds.campo(QStringLiteral("doc_valor_protesto")).valor(),
                                                ds.campo(QStringLiteral("doc_orgao_protesto")).texto()};
            // The logged company fits all rows here, since the list was selected for that company
            // alone.
            EstornarStatusProtesto(linhas, EmpresaAtual);
        },
        tmAdvertencia);
}
