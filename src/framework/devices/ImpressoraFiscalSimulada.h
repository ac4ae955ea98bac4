#pragma once
// A fiscal printer kept in files, honest enough to test against: its serial, counters (COO,
// CCF, CRZ, CRO), grand total, programmed rates and payment forms, open coupon and last Z live
// in a state file ("estado.json"); every document it prints goes to its memory tape, a journal
// of one JSON line per document ("mfd.jsonl"). It refuses what a real one refuses: a coupon
// after the day's Z or while an earlier day waits for its Z, an unprogrammed rate or payment
// form, closing before the payment covers the total. Files in its folder simulate the
// outside world: "gaveta_aberta" (the drawer is open; AcionaGaveta creates it), "sem_papel"
// (paper out: nothing prints), "desligada" (port off: every call answers -6) and "nak" (the
// printer answers NAK). The driver's settings (model, port, speed) are kept in its state; the
// model names the brand its files carry.
#include "framework/devices/DocumentoECF.h"
#include "framework/devices/ImpressoraFiscal.h"

#include <QDateTime>
#include <QJsonObject>
#include <functional>

class TImpressoraFiscalSimulada : public IImpressoraFiscal {
public:
    explicit TImpressoraFiscalSimulada(QString pasta);
    // "<AppLocalDataLocation>/ecf"
    static QString PastaPadrao();
    static inline const QString ArquivoGavetaAberta = QStringLiteral("gaveta_aberta");
    static inline const QString ArquivoSemPapel = QStringLiteral("sem_papel");
    static inline const QString ArquivoDesligada = QStringLiteral("desligada");
    static inline const QString ArquivoNAK = QStringLiteral("nak");

    const QString &pasta() const { return m_pasta; }
    // the printer's clock (the machine's by default)
    void DefinirRelogio(std::function<QDateTime()> relogio) { m_relogio = std::move(relogio); }
    // the memory tape as read back
    std::vector<TDocumentoECF> Documentos() const;
    // times AcionaGaveta ran
    int AcionamentosGaveta() const;

    int VerificaEstadoGaveta(int &estado) override;
    int AcionaGaveta() override;
    int NumeroCupom(QString &cupom) override;
    int NumeroSerie(QString &serie) override;
    int LeituraX() override;
    int ReducaoZ(const QString &data, const QString &hora) override;
    int LeituraMemoriaFiscalData(const QString &dataInicial, const QString &dataFinal) override;
    int VerificaTotalizadoresParciais(QString &totais) override;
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
    bool existe(const QString &nome) const;
    QJsonObject lerEstado() const;
    void gravarEstado(const QJsonObject &estado) const;
    void registrar(const TDocumentoECF &d) const;
    // the flags every printing command checks; 1 when it may print
    int podeImprimir() const;
    // the fiscal day still open (the day of the first document after the last Z), or today
    QDate movimentoAberto(const QJsonObject &estado) const;
    int falhar(QJsonObject &estado, int codigo) const;
    int concluir(QJsonObject &estado) const;
    TIdentificacaoECF identificacao() const;
    // the documents of a range as DownloadMFD reads it; false for a range it does not know
    bool documentosDaFaixa(const QString &tipo, const QString &inicio, const QString &fim, std::vector<TDocumentoECF> &escolhidos) const;
    QDateTime agora() const { return m_relogio ? m_relogio() : QDateTime::currentDateTime(); }

    QString m_pasta;
    std::function<QDateTime()> m_relogio;
};
