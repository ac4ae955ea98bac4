#pragma once
// The print preview of reports drawn in code: the user prints on paper or to a PDF file.
#include <QPageLayout>
#include <QString>

class QPrinter;
class QTextDocument;

// Prints the document on the printer, A4 in the report's orientation.
void ImprimirDocumentoRAV(QTextDocument &documento, QPrinter &impressora, QPageLayout::Orientation orientacao);
void VisualizarDocumentoRAV(QTextDocument &documento, const QString &titulo, QPageLayout::Orientation orientacao);
// The same; true when the user printed it from the preview (paper or PDF).
bool VisualizarDocumentoRAVConfirmado(QTextDocument &documento, const QString &titulo, QPageLayout::Orientation orientacao);

// Installs the preview as the runner of ImprimirRAV (start-up).
void RegistrarPreviaRAV();
