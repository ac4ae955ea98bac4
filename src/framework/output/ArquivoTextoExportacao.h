#pragma once
// Export of a listing to a ";"-separated text file: a line of the field labels, then one
// line per row, every value followed by ";", lines ended by CR LF, UTF-8 with a byte-order
// mark (or CP1252 for the files other programs read in the Windows code page). A value
// holding ";", a quote or a line break is quoted as CSV does, so the columns never shift.
// The file is written aside and put in place only when complete.
#include "framework/output/FonteExportacao.h"

#include <QString>
#include <QStringList>
#include <vector>

// The bytes of the text file: UTF-8 with a byte-order mark (default), or CP1252 without one
// (a character the code page lacks becomes "?").
enum class TCodificacaoArquivoTexto { Utf8ComBom, CP1252 };

// Writes the file (replaced when it exists). Errors are raised; no partial file is left.
void GravarArquivoTexto(TFonteExportacao &fonte, const QString &arquivo,
                        TCodificacaoArquivoTexto codificacao = TCodificacaoArquivoTexto::Utf8ComBom);

// Writes the file and tells the user where it went.
void ExportarArquivoTexto(TFonteExportacao &fonte, const QString &arquivo,
                          TCodificacaoArquivoTexto codificacao = TCodificacaoArquivoTexto::Utf8ComBom);

// A detail of a master-detail export: a SELECT whose parameters :0, :1... take the values
// of the named fields of the master's current row.
struct TDetalheExportacao {
    QString sql;
    QStringList camposMestre;
};

// For each master row: the master's label line and row line, then for each detail in order
// its label line and its rows. No message.
void ExportarMestreDetalhe(TFonteExportacao &mestre, const std::vector<TDetalheExportacao> &detalhes, const QString &arquivo);

// The value as it goes between separators (quoted when it holds ";", a quote or a line break).
QString CampoArquivoTexto(const QString &valor);

// "Exportação Concluída!" with the file's name.
void MostrarExportacaoConcluida(const QString &arquivo);
