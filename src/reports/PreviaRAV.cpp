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
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(titulo);
    impressora.setPageOrientation(orientacao);
    QPrintPreviewDialog previa(&impressora, QApplication::activeWindow());
    previa.setObjectName(QStringLiteral("FormPreviaRAV"));
    previa.setWindowTitle(titulo);
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa,
                     [&documento, orientacao](QPrinter *p) { ImprimirDocumentoRAV(documento, *p, orientacao); });
    previa.exec();
}

void RegistrarPreviaRAV() { DefinirExecutorRAV(VisualizarDocumentoRAV); }
