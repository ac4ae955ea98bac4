#pragma once
// Reports of the web report server: a GET on
// "http://<address>[:port]/jasperphp/gerarRelatorio.php?relatorio=<name>&formato=pdf|xls|html&P_..."
// (every key and value encoded), shown by TFormNavegador. The address is read for every
// request: the company's "IP Servidor" (conf_jasper_ip) first, else the database host (not a
// local socket); without one the request is refused with the three-line message below.
#include "framework/output/RelatorioJasper.h"
#include "reports/VisualizadorRelatorios.h"

#include <QUrl>

class TFormNavegador;

inline const QString kCaminhoRelatorioWeb = QStringLiteral("/jasperphp/gerarRelatorio.php");
inline const QString kMensagemJasperNaoConfigurado =
    QStringLiteral("Os relatórios Jasper não estão configurados no sistema.\n"
                   "Acesse a rotina \"Parametros\" na aba \"Relatórios Jasper\" para realizar a configuração.\n"
                   "Preencha o campo \"IP Servidor\".");

// The server of the logged company for a web request; raises kMensagemJasperNaoConfigurado.
TServidorRelatorios ServidorRelatorioWeb();

// The address of a report with an already encoded query text of pairs ("formato=pdf&P_USU=..&").
QUrl URLRelatorioWeb(const TServidorRelatorios &servidor, const QString &relatorio, const QString &consulta);

class TRelatorioWebBrowser : public TRelatorioJasper {
public:
    // Reads the address (CarregarConfiguracao); raises when there is none.
    explicit TRelatorioWebBrowser(const QString &relatorio);
    void CarregarConfiguracao();
    // 1 pdf, 2 xls, 3 html; another code adds no format pair.
    QUrl MontarURL(int formato) const;
    // Opens the viewer window on the report (not modal).
    TFormNavegador *Exibir(int formato) const;
    const TServidorRelatorios &Servidor() const { return m_servidor; }

private:
    TServidorRelatorios m_servidor;
};

// Installs the web route of AbrirVisualizadorRelatorio (start-up).
void RegistrarRelatorioWeb();
