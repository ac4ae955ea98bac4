/*
 * Declares a printer that stands in for another one. It derives from the same interface, so code
 * that takes an IImpressoraFiscal reference, such as LerFormasPagamentoECF or GavetaAberta, runs
 * through the log without any change. Its whole state is a reference to the wrapped printer and
 * the path of the log, both set at construction; the overrides share the private registrar for
 * writing their lines.
 */
#pragma once
// The fiscal printer's command log: a printer that passes every call on to the real one and
// appends a line for it to a log file ("dd/MM/yyyy hh:mm:ss.zzz Name(arguments) = code"), so a
// failure at the printer can be traced afterwards. The texts the printer writes back are not
// logged.
#include "framework/devices/ImpressoraFiscal.h"

// The reference member rules out assignment. A copy can be made, and it would send to the same
// printer and append to the same file.
class TRegistroComandosECF : public IImpressoraFiscal {
public:
    TRegistroComandosECF(IImpressoraFiscal &impressora, QString arquivo);
    const QString &arquivo() const { return m_arquivo; }

    // An override is needed here for each command of the interface. Should the interface give a
    // command a body of its own, leaving it out here would run that body and reach neither the
    // wrapped printer nor the log.
    int VerificaEstadoGaveta(int &estado) override;
    int AcionaGaveta() override;
    int NumeroCupom(QString &cupom) override;
    int NumeroSerie(QString &serie) override;
    int LeituraX() override;
    int ReducaoZ(const QString &data, const QString &hora) override;
    int LeituraMemoriaFiscalData(const QString &dataInicial, const QString &dataFinal) override;
    int VerificaTotalizadoresParciais(QString &totais) override;
    // The one command whose outputs are logged: the four status numbers appear in the line as its
    // arguments.
    int RetornoImpressoraMFD(int &ack, int &st1, int &st2, int &st3) override;
    int DownloadMFD(const QString &arquivo, const QString &tipo, const QString &inicio, const QString &fim, const QString &usuario) override;
    int FormatoDadosMFD(const QString &origem, const QString &destino, const QString &formato, const QString &tipoDownload, const QString &inicio,
                        const QString &fim, const QString &usuario) override;
    int GeraRegistrosCAT52MFDEx(const QString &arquivoMFD, const QString &data, QString &gerado) override;
    int GeraRegistrosSpedCompleto(const QString &origem, const QString &destino, const QString &dataInicial, const QString &dataFinal,
                                  const QString &perfil, const QString &cfop, const QString &codigoTotalizador, const QString &pis,
                                  const QString &cofins, const QString &empresa, const QString &municipio) override;
    int RelatorioSintegraMFD(int mascara, const QString &arquivo, const QString &mes, const QString &ano, const QString &razaoSocial,
                             const QString &endereco, const QString &numero, const QString &complemento, const QString &bairro,
                             const QString &cidade, const QString &cep, const QString &telefone, const QString &fax,
                             const QString &contato) override;
    int Configurar(const TConfiguracaoECF &configuracao) override;
    int ArquivoMFD(const QString &arquivo, const QString &tipo, const QString &inicio, const QString &fim, TFinalidadeMFD finalidade) override;
    int ProgramaAliquota(const QString &aliquota, int vinculo) override;
    int RetornoAliquotas(QString &aliquotas) override;
    int VerificaIndiceAliquotasIss(QString &indices) override;
    int VerificaFormasPagamento(QString &formas) override;
    int ProgramaFormaPagamentoMFD(const QString &forma, const QString &operacaoTEF) override;
    int AbreCupom(const QString &cpfCnpj) override;
    int VendeItem(const QString &codigo, const QString &descricao, const QString &aliquota, const QString &unidade, const Decimal &quantidade,
                  const Decimal &valorUnitario, const Decimal &desconto) override;
    int CancelaItemAnterior() override;
    int IniciaFechamentoCupom(const QString &acrescimoDesconto, const QString &tipo, const Decimal &valor) override;
    int SubtotalizaCupom(const QString &acrescimoDesconto, const QString &tipo, const Decimal &valor, const QString &texto) override;
    int EfetuaFormaPagamento(const QString &forma, const Decimal &valor) override;
    int TerminaFechamentoCupom(const QString &mensagem) override;
    int CancelaCupom() override;

private:
    // Takes the code of a command already carried out, so it can neither hold one back nor repeat
    // it.
    int registrar(const char *comando, const QStringList &argumentos, int codigo) const;

    // Not owned: the wrapped printer must live longer than this object.
    IImpressoraFiscal &m_impressora;
    // Fixed for the life of the object; a relative path is resolved against the current folder at
    // each write.
    QString m_arquivo;
};
