#pragma once
// The fiscal printer as the system drives it: one method per call of the manufacturer's
// library, with its arguments, its return code (1 success; the known failures are the
// codes of RetornoBematech.h) and the texts it writes back in place, at the library's sizes
// (6 characters for the coupon number, 15 for the serial, 445 for the partial totals).
// The program talks to the one printer of the station (ImpressoraFiscalAtual); start-up
// chooses it by setting (the simulated printer of ImpressoraFiscalSimulada.h, or a driver).
#include "framework/core/Decimal.h"
#include "framework/devices/ConfiguracaoECF.h"

#include <QString>
#include <memory>

inline constexpr int TamanhoNumeroCupomECF = 6;
inline constexpr int TamanhoNumeroSerieECF = 15;
inline constexpr int TamanhoTotalizadoresECF = 445;
inline constexpr int TamanhoAliquotasECF = 79;          // 16 rates of 4 digits, comma separated
inline constexpr int TamanhoIndicesISSECF = 48;         // 16 indexes of 2 digits, comma separated
inline constexpr int TamanhoFormaPagamentoECF = 16;     // one payment form's description
inline constexpr int TamanhoFormasPagamentoECF = 320;   // 20 descriptions of 16 characters

class IImpressoraFiscal {
public:
    virtual ~IImpressoraFiscal() = default;

    // --- drawer, identification, readings
    // estado receives the drawer state (0 open); untouched when the printer does not answer
    virtual int VerificaEstadoGaveta(int &estado) = 0;
    virtual int AcionaGaveta() = 0;
    virtual int NumeroCupom(QString &cupom) = 0;           // the last coupon's COO, 6 characters
    virtual int NumeroSerie(QString &serie) = 0;           // 15 characters
    virtual int LeituraX() = 0;
    // date and time are passed empty ("null"): the printer's own clock
    virtual int ReducaoZ(const QString &data, const QString &hora) = 0;
    // "dd/mm/yyyy" texts
    virtual int LeituraMemoriaFiscalData(const QString &dataInicial, const QString &dataFinal) = 0;
    virtual int VerificaTotalizadoresParciais(QString &totais) = 0;   // 445 characters
    // status of a memory-tape printer: ACK (6, or 21 NAK), ST1, ST2, ST3
    virtual int RetornoImpressoraMFD(int &ack, int &st1, int &st2, int &st3) = 0;

    // --- memory and fiscal files
    // tipo "0": the whole memory; "1": days inicio..fim as "DDMMYYYY"; "2": COO range
    virtual int DownloadMFD(const QString &arquivo, const QString &tipo, const QString &inicio, const QString &fim, const QString &usuario) = 0;
    // the memory file as readable text (the printed documents)
    virtual int FormatoDadosMFD(const QString &origem, const QString &destino, const QString &formato, const QString &tipoDownload,
                                const QString &inicio, const QString &fim, const QString &usuario) = 0;
    // the CAT-52 file of one day ("DD/MM/YYYY") from a memory file; gerado receives its full name
    virtual int GeraRegistrosCAT52MFDEx(const QString &arquivoMFD, const QString &data, QString &gerado) = 0;
    // SPED block C (C400..C490) of the period and CFOP: origem (empty: the printer), destino,
    // "DD/MM/YYYY" first and last day, perfil, CFOP, código do totalizador, PIS and COFINS
    // rates ("00,00"), company and municipality
    virtual int GeraRegistrosSpedCompleto(const QString &origem, const QString &destino, const QString &dataInicial, const QString &dataFinal,
                                          const QString &perfil, const QString &cfop, const QString &codigoTotalizador, const QString &pis,
                                          const QString &cofins, const QString &empresa, const QString &municipio) = 0;
    // Sintegra records 60M, 60A, 60D, 60I, 60R and 75 of the month (mascara 63: all of them)
    virtual int RelatorioSintegraMFD(int mascara, const QString &arquivo, const QString &mes, const QString &ano, const QString &razaoSocial,
                                     const QString &endereco, const QString &numero, const QString &complemento, const QString &bairro,
                                     const QString &cidade, const QString &cep, const QString &telefone, const QString &fax,
                                     const QString &contato) = 0;

    // --- the driver's own operations (the fiscal-printer component of the utility)
    // model, port and speed applied and the port opened; the driver's code (1 ready, -2 a speed
    // the port does not know, -6 the printer does not answer)
    virtual int Configurar(const TConfiguracaoECF &configuracao) = 0;
    // the driver's memory file (the Daruma road), same ranges as DownloadMFD (tipo "1": days
    // inicio..fim as "DDMMYYYY"; "2": COO range): the memory itself, the SPED block C of the
    // period or the Sintegra records of the month of inicio
    virtual int ArquivoMFD(const QString &arquivo, const QString &tipo, const QString &inicio, const QString &fim, TFinalidadeMFD finalidade) = 0;

    // --- coupon, rates and payment forms
    // aliquota "1800" (18,00 %), vinculo 0 ICMS, 1 ISS
    virtual int ProgramaAliquota(const QString &aliquota, int vinculo) = 0;
    // the programmed rates in index order, "1800,1200,0700" (4 digits each, comma separated,
    // blank after the last)
    virtual int RetornoAliquotas(QString &aliquotas) = 0;
    // the indexes ("01".."16") of the rates bound to ISS, comma separated
    virtual int VerificaIndiceAliquotasIss(QString &indices) = 0;
    // the programmed payment forms in index order, 16 characters each (blank-padded)
    virtual int VerificaFormasPagamento(QString &formas) = 0;
    virtual int ProgramaFormaPagamentoMFD(const QString &forma, const QString &operacaoTEF) = 0;
    virtual int AbreCupom(const QString &cpfCnpj) = 0;
    // aliquota: "FF", "II", "NN" or the index "01".."16" of a programmed rate
    virtual int VendeItem(const QString &codigo, const QString &descricao, const QString &aliquota, const QString &unidade,
                          const Decimal &quantidade, const Decimal &valorUnitario, const Decimal &desconto) = 0;
    virtual int CancelaItemAnterior() = 0;
    // acrescimoDesconto "A" or "D", tipo "%" or "$"
    virtual int IniciaFechamentoCupom(const QString &acrescimoDesconto, const QString &tipo, const Decimal &valor) = 0;
    // the driver's subtotal of the open coupon: the same adjustment, with a text the coupon
    // prints at its subtotal ("SubTotal Cupom")
    virtual int SubtotalizaCupom(const QString &acrescimoDesconto, const QString &tipo, const Decimal &valor, const QString &texto) = 0;
    virtual int EfetuaFormaPagamento(const QString &forma, const Decimal &valor) = 0;
    virtual int TerminaFechamentoCupom(const QString &mensagem) = 0;
    // the open coupon, or the last one when none is open
    virtual int CancelaCupom() = 0;
};

// The station's printer. Until start-up chooses one, the simulated printer in the user's
// data folder.
IImpressoraFiscal &ImpressoraFiscalAtual();
void DefinirImpressoraFiscal(std::unique_ptr<IImpressoraFiscal> impressora);
