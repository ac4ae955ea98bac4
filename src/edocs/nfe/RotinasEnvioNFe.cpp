/*
 * Gathers the file, folder, connection and DANFE steps around a transmission, as free functions
 * that keep no state between calls. Settings come in through TConfiguracaoNFe, and a file or
 * folder that cannot be written leaves as an Excecao. The client factory hands a newly opened
 * certificate store back through its parameter, so the caller can use it again. Printing comes
 * before saving the PDF, and a missing PDF folder is told by the return value.
 */
#include "edocs/nfe/RotinasEnvioNFe.h"

#include "edocs/nfe/DMNFe.h"
#include "edocs/nfe/DanfeNFe.h"
#include "edocs/nfe/ServicoSefazNFe.h"
#include "framework/core/Excecao.h"
#include "framework/output/ArquivoGerado.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>

void GravarArquivoNFe(const QString &caminho, const QByteArray &dados)
{
    TArquivoGerado f(caminho);
    // The tests run left to right and stop at the first failure: if 5000 bytes are given and write
    // returns 4096, commit is not reached.
    if (!f.open(QIODevice::WriteOnly) || f.write(dados) != dados.size() || !f.commit())
        throw Excecao(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(caminho));
}

QString CriarPastaNFe(const QString &pasta, const QString &mensagemFalha)
{
    // mkpath also returns true when the folder already exists, so a second note of the same month
    // passes.
    if (!QDir().mkpath(pasta)) throw Excecao(mensagemFalha);
    return pasta;
}

QString PastaMesArquivoNFe(const TConfiguracaoNFe &cfg, const QDate &emissao)
{
    return QDir(ResolverPastaNFe(cfg.pastaInstalacao))
        .filePath(QStringLiteral("XML_AUTOMATICO/%1/%2/%3").arg(cfg.empresa).arg(emissao.year()).arg(NomeMesArquivoNFe(emissao.month())));
}

QString DataHoraRegistroNFe(const QDateTime &dh) { return dh.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")); }

std::unique_ptr<IServicoSefazNFe> CriarServicoSefazNFe(const QString &arquivoIni, const TConfiguracaoNFe &cfg,
                                                       std::optional<TArmazemCertificados> &armazem, int cUF,
                                                       const std::function<void(const QString &)> &aviso)
{
    QSettings ini(arquivoIni, QSettings::IniFormat);
    const QString url = ini.value(QStringLiteral("WebService/URL")).toString().trimmed();
    const int tempo = ini.value(QStringLiteral("WebService/TimeOut"), 30000).toInt();
    TEnderecosSefazNFe enderecos;
    // A set URL wins and the list is not opened. When the list fails, the client is still made; a
    // call to a service without address then answers with an error.
    if (!url.isEmpty()) {
        enderecos = TEnderecosSefazNFe::DeBase(url);
    } else {
        QString erro;
        enderecos = TEnderecosSefazNFe::DoArquivo(ArquivoEnderecosSefazNFe(), cfg.uf, cfg.tpAmb, &erro);
        if (!erro.isEmpty() && aviso) aviso(erro);
    }
    QSslConfiguration ssl;
    if (enderecos.usaHttps()) {
        // the company's A1 certificate identifies it to the authority
        if (!armazem) armazem = TArmazemCertificados::DaEstacao();
        ssl = armazem->ConfiguracaoSSL(cfg.serieCertificado);
    }
    // Zero, a negative or a non-numeric TimeOut falls back to 30000 ms.
    return std::make_unique<TClienteSefazNFe>(enderecos, cfg.tpAmb, cUF, tempo > 0 ? tempo : 30000, ssl);
}

TDadosDanfe DadosDanfeNFe(const TConfiguracaoNFe &cfg, const TProtocoloNFe &p)
{
    TDadosDanfe dados;
    dados.protocolo = QStringLiteral("%1 %2").arg(p.nProt, p.dhRecbto.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    dados.logo = cfg.logo;
    dados.paisagem = cfg.tpImp == 2;
    return dados;
}

// `passo` is called without a test, so it must hold a function.
bool ImprimirESalvarDanfeNFe(const TConfiguracaoNFe &cfg, const TNotaNFe &nota, const TDadosDanfe &dados,
                             const TImpressoraDanfeNFe &impressora, const std::function<void(const QString &)> &passo,
                             const QString &passoPdf)
{
    const int copias = qMax(1, cfg.copias);
    if (impressora) {
        impressora(nota, dados, copias);
    } else if (QPrinterInfo::defaultPrinter().isNull()) {
        passo(QStringLiteral("Nenhuma impressora disponível: o DANFE não foi impresso."));
    } else {
        QPrinter p(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
        p.setCopyCount(copias);
        DesenharDanfe(p, nota, dados);
    }
    const QString pdf = ResolverPastaNFe(cfg.pastaPdf);
    // A configured folder that does not exist also gives false; it is not created here.
    if (cfg.pastaPdf.isEmpty() || !QDir(pdf).exists()) return false;
    passo(passoPdf);
    SalvarDanfePDF(nota, dados, QDir(pdf).filePath(nota.chave() + QStringLiteral("-nfe.pdf")));
    return true;
}
