#pragma once
// The report viewer: a report request (TRelatorioJasper) is shown by the local viewer
// (ExecutarJasperViewer: one argument per parameter, see ExecucaoJasperViewer.h).
// The report reader of the management panel takes the report server's address instead
// (HTTP GET: report name, output format and the request's parameters as query keys), started
// with that address as its only argument. The server comes from the company's settings
// ("Relatórios Jasper": address, port, path; the address defaults to the database server);
// the reader program is the user's setting "VisualizadorRelatorios" or
// "visualizador_relatorios" in the program's folder. No password travels.
#include "framework/output/LeitorGerencial.h"
#include "framework/output/EnderecoRelatorio.h"
#include "framework/output/RelatorioJasper.h"

#include <QString>
#include <QUrl>

// The report server of the company (conf_jasper_ip, conf_jasper_porta, conf_jasper_caminho).
TServidorRelatorios ServidorRelatorios(int empresa);

// "http://host[:porta]/caminho?relatorio=<name>&formato=<VIS|PDF|XLS|HTML|TXT|CSV|DOCX|IMPR>&<parameters>".
// Raises "O servidor de relatórios não está configurado..." without a host, and refuses a
// format outside 0..7 (TFormatoRelatorio).
QUrl URLRelatorio(const TRelatorioJasper &relatorio, int formato, const TServidorRelatorios &servidor);


// Starts the local viewer with the request's parameters in order (P_USU first) and the
// format text of FormatoJasperParaTexto; raises when the viewer is missing or cannot start.
void ExibirRelatorio(const TRelatorioJasper &relatorio, int formato);

// The report reader: builds the address for the logged company and starts the reader
// program without waiting for it; raises when the server is not configured or the reader is
// missing or cannot start.
void AbrirLeitorRelatorios(const TRelatorioJasper &relatorio, int formato);

// Installs ExibirRelatorio and the viewer's launcher (start-up).
void RegistrarVisualizadorRelatorios();
