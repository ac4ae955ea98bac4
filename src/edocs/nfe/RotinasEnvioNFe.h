#pragma once
// What the counter NF-e and the service NF-e share around the authority: the archive's files
// and folders, the authority's client as the settings and the INI choose it, and the DANFE
// printed and saved after an authorisation.
#include "edocs/nfe/ConfiguracaoNFe.h"
#include "edocs/nfe/NotaNFe.h"
#include "edocs/xml/ArmazemCertificados.h"

#include <QByteArray>
#include <QDate>
#include <functional>
#include <memory>
#include <optional>

class IServicoSefazNFe;
struct TDadosDanfe;
struct TProtocoloNFe;

// Writes the whole file or nothing; raises "Não foi possível gravar o arquivo ...".
void GravarArquivoNFe(const QString &caminho, const QByteArray &dados);
// Makes the folder (and those above); raises `mensagemFalha` when it cannot.
QString CriarPastaNFe(const QString &pasta, const QString &mensagemFalha);
// confdirinst/XML_AUTOMATICO/<company>/<yyyy>/<Mês> of a note issued that day.
QString PastaMesArquivoNFe(const TConfiguracaoNFe &cfg, const QDate &emissao);
// "YYYY-MM-DD hh:mm:ss": the one format of the date columns of nfe and nfeserv.
QString DataHoraRegistroNFe(const QDateTime &dh);

// The authority's client: the INI's WebService/URL when set (a local proxy, a test), else the
// shipped list of the state's authoriser; over HTTPS with the company's A1 (the store is made
// from the workstation's settings when not given). `aviso` gets why no address was found.
std::unique_ptr<IServicoSefazNFe> CriarServicoSefazNFe(const QString &arquivoIni, const TConfiguracaoNFe &cfg,
                                                       std::optional<TArmazemCertificados> &armazem, int cUF,
                                                       const std::function<void(const QString &)> &aviso);

// The DANFE data of a note under that protocol.
TDadosDanfe DadosDanfeNFe(const TConfiguracaoNFe &cfg, const TProtocoloNFe &p);
using TImpressoraDanfeNFe = std::function<void(const TNotaNFe &, const TDadosDanfe &, int copias)>;
// Prints the DANFE `copias` times (the given printer, else the workstation's default one) and
// saves it as <key>-nfe.pdf in conf_dir_arq_pdf; false when that folder is not configured
// (nothing saved). `passo` gets "Nenhuma impressora..." when there is no printer.
bool ImprimirESalvarDanfeNFe(const TConfiguracaoNFe &cfg, const TNotaNFe &nota, const TDadosDanfe &dados,
                             const TImpressoraDanfeNFe &impressora, const std::function<void(const QString &)> &passo,
                             const QString &passoPdf);
