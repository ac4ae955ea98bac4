/*
 * Shows a report drawn in code in a print preview and prints it from there. VisualizarDocumentoRAV
 * runs the dialog of VisualizarDocumentoRAVConfirmado and drops its answer; the pages of both are
 * painted by ImprimirDocumentoRAV, and RegistrarPreviaRAV installs both as runners.
 */
#include "reports/PreviaRAV.h"

#include "framework/output/ImpressaoRAV.h"

#include <QApplication>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

void ImprimirDocumentoRAV(QTextDocument &documento, QPrinter &impressora, QPageLayout::Orientation orientacao)
{
    impressora.setPageSize(QPageSize(QPageSize::A4));
    impressora.setPageOrientation(orientacao);
    documento.print(&impressora);
}

void VisualizarDocumentoRAV(QTextDocument &documento, const QString &titulo, QPageLayout::Orientation orientacao)
{
    VisualizarDocumentoRAVConfirmado(documento, titulo, orientacao);
}

// the preview accepts itself once its print action printed; closing it rejects
bool VisualizarDocumentoRAVConfirmado(QTextDocument &documento, const QString &titulo, QPageLayout::Orientation orientacao)
{
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(titulo);
    impressora.setPageOrientation(orientacao);
    QPrintPreviewDialog previa(&impressora, QApplication::activeWindow());
    previa.setObjectName(QStringLiteral("FormPreviaRAV"));
    previa.setWindowTitle(titulo);
    // The dialog requests a paint when it opens, when the page setup changes and when it prints,
    // so the document is laid out anew each time. Capturing it by reference holds because exec()
    // returns only after the dialog closes.
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa,
                     [&documento, orientacao](QPrinter *p) { ImprimirDocumentoRAV(documento, *p, orientacao); });
    return previa.exec() == QDialog::Accepted;
}

void RegistrarPreviaRAV()
{
    DefinirExecutorRAV(VisualizarDocumentoRAV);
    DefinirExecutorRAVConfirmado(VisualizarDocumentoRAVConfirmado);
}
