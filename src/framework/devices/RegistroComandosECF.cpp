/*
 * Puts a log around another printer object: a command method calls the same method of the wrapped
 * printer and gives the name, the arguments as text and the return code to registrar, which
 * appends one line and returns the code unchanged. The printer call has to finish before registrar
 * can start, so a line is written after its command and carries the time at which it ended. A
 * command that never returns therefore leaves no line. Output parameters go straight through to
 * the wrapped printer, so the caller finds them as it would without the log.
 */
#include "framework/devices/RegistroComandosECF.h"
#include "framework/output/ArquivoGerado.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Text for the log only, with two decimals; the wrapped printer is given the Decimal itself.
QString TextoDecimalECF(const Decimal &d) { return d.paraTextoBR(2, false); }

} // namespace

// Nothing is written here: folder and file are first touched when a command is logged.
TRegistroComandosECF::TRegistroComandosECF(IImpressoraFiscal &impressora, QString arquivo) : m_impressora(impressora), m_arquivo(std::move(arquivo)) {}

// Returning codigo is what lets a method forward, log and answer in one statement. The result of
// the append is not looked at, so the caller sees the printer's code and nothing about the log.
int TRegistroComandosECF::registrar(const char *comando, const QStringList &argumentos, int codigo) const
{
    // Done for each line, so a log folder removed while the program runs is created again at the
    // next command; for a folder that exists the call changes nothing.
    QDir().mkpath(QFileInfo(m_arquivo).absolutePath());
    // a log that cannot be written never stops the printer (nor is one written through a link)
    {
        QStringList a;
        // The quotes keep empty and blank arguments visible: two empty texts give ReducaoZ("", "")
        // = 1.
        for (const QString &t : argumentos) a << u'"' + t + u'"';
        // The command name is a plain ASCII literal, which fromLatin1 covers; the finished line is
        // encoded as UTF-8, so accents in the arguments are kept.
        AcrescentarArquivoGerado(m_arquivo, (QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss.zzz ")) +
                                             QString::fromLatin1(comando) + u'(' + a.join(QStringLiteral(", ")) + QStringLiteral(") = ") +
                                             QString::number(codigo) + QStringLiteral("\r\n"))
                                                .toUtf8());
    }
    return codigo;
}

// The caller's variable is passed on by reference, so a starting value such as the 1 set by
// GavetaAberta survives when the printer writes nothing to it.
int TRegistroComandosECF::VerificaEstadoGaveta(int &estado) { return registrar("VerificaEstadoGaveta", {}, m_impressora.VerificaEstadoGaveta(estado)); }
int TRegistroComandosECF::AcionaGaveta() { return registrar("AcionaGaveta", {}, m_impressora.AcionaGaveta()); }
// The number read is an output and stays out of the line, which has empty parentheses:
// NumeroCupom() = 1.
int TRegistroComandosECF::NumeroCupom(QString &cupom) { return registrar("NumeroCupom", {}, m_impressora.NumeroCupom(cupom)); }
int TRegistroComandosECF::NumeroSerie(QString &serie) { return registrar("NumeroSerie", {}, m_impressora.NumeroSerie(serie)); }
int TRegistroComandosECF::LeituraX() { return registrar("LeituraX", {}, m_impressora.LeituraX()); }

int TRegistroComandosECF::ReducaoZ(const QString &data, const QString &hora)
{
    // The list and the printer call may be evaluated in either order; that does no harm while the
    // list holds only inputs, which the command takes as const.
    return registrar("ReducaoZ", {data, hora}, m_impressora.ReducaoZ(data, hora));
}

int TRegistroComandosECF::LeituraMemoriaFiscalData(const QString &dataInicial, const QString &dataFinal)
{
    return registrar("LeituraMemoriaFiscalData", {dataInicial, dataFinal}, m_impressora.LeituraMemoriaFiscalData(dataInicial, dataFinal));
}

int TRegistroComandosECF::VerificaTotalizadoresParciais(QString &totais)
{
    return registrar("VerificaTotalizadoresParciais", {}, m_impressora.VerificaTotalizadoresParciais(totais));
}

int TRegistroComandosECF::RetornoImpressoraMFD(int &ack, int &st1, int &st2, int &st3)
{
    // The call stands apart because the list is made of its outputs. Written as two arguments of
    // registrar, list and call would have no fixed order, and the line could show the values from
    // before the command.
    const int c = m_impressora.RetornoImpressoraMFD(ack, st1, st2, st3);
    return registrar("RetornoImpressoraMFD", {QString::number(ack), QString::number(st1), QString::number(st2), QString::number(st3)}, c);
}

int TRegistroComandosECF::DownloadMFD(const QString &arquivo, const QString &tipo, const QString &inicio, const QString &fim, const QString &usuario)
{
    return registrar("DownloadMFD", {arquivo, tipo, inicio, fim, usuario}, m_impressora.DownloadMFD(arquivo, tipo, inicio, fim, usuario));
}

int TRegistroComandosECF::FormatoDadosMFD(const QString &origem, const QString &destino, const QString &formato, const QString &tipoDownload,
                                          const QString &inicio, const QString &fim, const QString &usuario)
{
    return registrar("FormatoDadosMFD", {origem, destino, formato, tipoDownload, inicio, fim, usuario},
                     m_impressora.FormatoDadosMFD(origem, destino, formato, tipoDownload, inicio, fim, usuario));
}

int TRegistroComandosECF::GeraRegistrosCAT52MFDEx(const QString &arquivoMFD, const QString &data, QString &gerado)
{
    // Only the two inputs are listed; gerado is filled by the printer and is left to the caller.
    return registrar("GeraRegistrosCAT52MFDEx", {arquivoMFD, data}, m_impressora.GeraRegistrosCAT52MFDEx(arquivoMFD, data, gerado));
}

int TRegistroComandosECF::GeraRegistrosSpedCompleto(const QString &origem, const QString &destino, const QString &dataInicial,
                                                    const QString &dataFinal, const QString &perfil, const QString &cfop,
                                                    const QString &codigoTotalizador, const QString &pis, const QString &cofins,
                                                    const QString &empresa, const QString &municipio)
{
    // The list repeats the parameters in the order of the call below; a parameter added to one has
    // to be added to the other, or the line no longer shows what was sent.
    return registrar("GeraRegistrosSpedCompleto", {origem, destino, dataInicial, dataFinal, perfil, cfop, codigoTotalizador, pis, cofins, empresa, municipio},
                     m_impressora.GeraRegistrosSpedCompleto(origem, destino, dataInicial, dataFinal, perfil, cfop, codigoTotalizador, pis, cofins,
                                                            empresa, municipio));
}

int TRegistroComandosECF::RelatorioSintegraMFD(int mascara, const QString &arquivo, const QString &mes, const QString &ano, const QString &razaoSocial,
                                               const QString &endereco, const QString &numero, const QString &complemento, const QString &bairro,
                                               const QString &cidade, const QString &cep, const QString &telefone, const QString &fax,
                                               const QString &contato)
{
    // Only the first four arguments are logged. Those from razaoSocial on reach the printer but
    // leave no trace in the line.
    return registrar("RelatorioSintegraMFD", {QString::number(mascara), arquivo, mes, ano},
                     m_impressora.RelatorioSintegraMFD(mascara, arquivo, mes, ano, razaoSocial, endereco, numero, complemento, bairro, cidade, cep,
                                                       telefone, fax, contato));
}

int TRegistroComandosECF::Configurar(const TConfiguracaoECF &configuracao)
{
    // The configuration is logged through three of its fields, the model as the text
    // MarcaModeloECF gives for it, while the printer receives the whole structure.
    return registrar("Configurar", {MarcaModeloECF(configuracao.modelo), configuracao.porta, QString::number(configuracao.velocidade)},
                     m_impressora.Configurar(configuracao));
}

int TRegistroComandosECF::ArquivoMFD(const QString &arquivo, const QString &tipo, const QString &inicio, const QString &fim, TFinalidadeMFD finalidade)
{
    // Indexed by the value of TFinalidadeMFD, so the order here must follow the enumeration,
    // counted from 0. A new purpose needs its name added, since a value above 2 would read past
    // the end of the array.
    static const char *const nomes[] = {"MFD", "SPED", "SINTEGRA"};
    return registrar("ArquivoMFD", {arquivo, tipo, inicio, fim, QString::fromLatin1(nomes[int(finalidade)])},
                     m_impressora.ArquivoMFD(arquivo, tipo, inicio, fim, finalidade));
}

int TRegistroComandosECF::ProgramaAliquota(const QString &aliquota, int vinculo)
{
    return registrar("ProgramaAliquota", {aliquota, QString::number(vinculo)}, m_impressora.ProgramaAliquota(aliquota, vinculo));
}

// LerAliquotasECF hands in a text already sized and filled with blanks; it passes through here
// untouched, so the wrapped printer sees that same length.
int TRegistroComandosECF::RetornoAliquotas(QString &aliquotas) { return registrar("RetornoAliquotas", {}, m_impressora.RetornoAliquotas(aliquotas)); }

int TRegistroComandosECF::VerificaIndiceAliquotasIss(QString &indices)
{
    return registrar("VerificaIndiceAliquotasIss", {}, m_impressora.VerificaIndiceAliquotasIss(indices));
}

int TRegistroComandosECF::VerificaFormasPagamento(QString &formas) { return registrar("VerificaFormasPagamento", {}, m_impressora.VerificaFormasPagamento(formas)); }

int TRegistroComandosECF::ProgramaFormaPagamentoMFD(const QString &forma, const QString &operacaoTEF)
{
    return registrar("ProgramaFormaPagamentoMFD", {forma, operacaoTEF}, m_impressora.ProgramaFormaPagamentoMFD(forma, operacaoTEF));
}

int TRegistroComandosECF::AbreCupom(const QString &cpfCnpj) { return registrar("AbreCupom", {cpfCnpj}, m_impressora.AbreCupom(cpfCnpj)); }

int TRegistroComandosECF::VendeItem(const QString &codigo, const QString &descricao, const QString &aliquota, const QString &unidade,
                                    const Decimal &quantidade, const Decimal &valorUnitario, const Decimal &desconto)
{
    // The quantity is logged with three decimals, price and discount with two. A price with more
    // decimals appears shortened in the line although the printer is given the full value.
    return registrar("VendeItem",
                     {codigo, descricao, aliquota, unidade, quantidade.paraTextoBR(3, false), TextoDecimalECF(valorUnitario), TextoDecimalECF(desconto)},
                     m_impressora.VendeItem(codigo, descricao, aliquota, unidade, quantidade, valorUnitario, desconto));
}

int TRegistroComandosECF::CancelaItemAnterior() { return registrar("CancelaItemAnterior", {}, m_impressora.CancelaItemAnterior()); }

int TRegistroComandosECF::IniciaFechamentoCupom(const QString &acrescimoDesconto, const QString &tipo, const Decimal &valor)
{
    // acrescimoDesconto and tipo are logged as received; only valor has to be turned into text
    // first.
    return registrar("IniciaFechamentoCupom", {acrescimoDesconto, tipo, TextoDecimalECF(valor)},
                     m_impressora.IniciaFechamentoCupom(acrescimoDesconto, tipo, valor));
}

int TRegistroComandosECF::SubtotalizaCupom(const QString &acrescimoDesconto, const QString &tipo, const Decimal &valor, const QString &texto)
{
    return registrar("SubtotalizaCupom", {acrescimoDesconto, tipo, TextoDecimalECF(valor), texto},
                     m_impressora.SubtotalizaCupom(acrescimoDesconto, tipo, valor, texto));
}

int TRegistroComandosECF::EfetuaFormaPagamento(const QString &forma, const Decimal &valor)
{
    // The form is logged exactly as the caller named it, which shows afterwards what text the
    // printer was asked to match with its return code.
    return registrar("EfetuaFormaPagamento", {forma, TextoDecimalECF(valor)}, m_impressora.EfetuaFormaPagamento(forma, valor));
}

int TRegistroComandosECF::TerminaFechamentoCupom(const QString &mensagem)
{
    return registrar("TerminaFechamentoCupom", {mensagem}, m_impressora.TerminaFechamentoCupom(mensagem));
}

int TRegistroComandosECF::CancelaCupom() { return registrar("CancelaCupom", {}, m_impressora.CancelaCupom()); }
