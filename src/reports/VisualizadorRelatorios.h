#pragma once
// The report viewer: a report request (TRelatorioJasper) becomes the report server's address
// (HTTP GET: report name, output format and the request's parameters as query keys) and the
// viewer program is started with that address as its only argument. The server comes from
// the company's settings ("Relatórios Jasper": address, port, path; the address defaults to
// the database server); the viewer program is the user's setting "VisualizadorRelatorios"
// or "visualizador_relatorios" in the program's folder. No password travels.
#include "framework/output/RelatorioJasper.h"

#include <QString>
#include <QUrl>

struct TServidorRelatorios {
    QString host;
    int porta = 0;     // 0: the protocol's own
    QString caminho;   // path of the report service on the server
};

// The report server of the company (conf_jasper_ip, conf_jasper_porta, conf_jasper_caminho).
TServidorRelatorios ServidorRelatorios(int empresa);

// "http://host[:porta]/caminho?relatorio=<name>&formato=<VIS|PDF|XLS|HTML|TXT|CSV|DOCX|IMPR>&<parameters>".
// Raises "O servidor de relatórios não está configurado..." without a host, and refuses a
// format outside 0..7 (TFormatoRelatorio).
QUrl URLRelatorio(const TRelatorioJasper &relatorio, int formato, const TServidorRelatorios &servidor);

// The viewer program's file as configured (it may not exist).
QString ProgramaVisualizador();

// Builds the address for the logged company and starts the viewer without waiting for it;
// raises when the server is not configured or the viewer is missing or cannot start.
void ExibirRelatorio(const TRelatorioJasper &relatorio, int formato);

// Installs ExibirRelatorio as the program's report viewer (start-up).
void RegistrarVisualizadorRelatorios();
