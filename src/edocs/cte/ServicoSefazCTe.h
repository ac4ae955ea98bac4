#pragma once
// The authority's CT-e 4.00 web services as this system uses them, over the same SOAP
// exchange and answer reader as the NF-e: synchronous reception of one CT-e (the document
// gzip-compressed and in Base64, as 4.00 asks), query by key, number voiding and the
// cancellation event. Messages that carry a signature (voiding, event) arrive signed.
#include "edocs/nfe/ServicoSefazNFe.h"

#include <QDateTime>

struct TInutilizacaoCTe {
    int tpAmb = 2, cUF = 0, ano = 0, mod = 57, serie = 0, nCTIni = 0, nCTFin = 0;
    QString CNPJ, xJust;
    QString Id() const;
};

struct TCancelamentoCTe {
    int tpAmb = 2, cOrgao = 0, nSeqEvento = 1;
    QString CNPJ, chCTe, nProt, xJust;
    QDateTime dhEvento;
    QString Id() const;
};

// The messages (unsigned where a signature goes: the caller signs infInut / infEvento).
QByteArray MensagemRecepcaoCTe(const QByteArray &cteAssinado);   // Base64 of the gzip
QByteArray MensagemConsultaCTe(int tpAmb, const QString &chave);
QByteArray MensagemInutilizacaoCTe(const TInutilizacaoCTe &i);
QByteArray MensagemCancelamentoCTe(const TCancelamentoCTe &c);
// Reverses MensagemRecepcaoCTe (the authority's side; the stub uses it).
QByteArray DescompactarMensagemCTe(const QByteArray &base64);

class IServicoSefazCTe {
public:
    virtual ~IServicoSefazCTe() = default;
    virtual TRetornoSefazNFe Autorizar(const QByteArray &cteAssinado) = 0;
    virtual TRetornoSefazNFe Consultar(const QString &chave) = 0;
    virtual TRetornoSefazNFe Inutilizar(const QByteArray &inutAssinada) = 0;
    virtual TRetornoSefazNFe Evento(const QByteArray &eventoAssinado) = 0;
};

// An empty base: no request is made and the answer's error names the INI key.
inline const char *const MsgEnderecoSefazCTe =
    "O endereço do serviço da SEFAZ não está configurado: informe-o na chave \"CTe/URL\" do INI da estação.";

// "<base>/CTeRecepcaoSincV4", "CTeConsultaV4", "CTeInutilizacaoV4", "CTeRecepcaoEventoV4".
class TClienteSefazCTe : public IServicoSefazCTe {
public:
    TClienteSefazCTe(QString enderecoBase, int tpAmb, int tempoLimiteMs = 30000, QSslConfiguration ssl = QSslConfiguration());
    TRetornoSefazNFe Autorizar(const QByteArray &cteAssinado) override;
    TRetornoSefazNFe Consultar(const QString &chave) override;
    TRetornoSefazNFe Inutilizar(const QByteArray &inutAssinada) override;
    TRetornoSefazNFe Evento(const QByteArray &eventoAssinado) override;

private:
    TRetornoSefazNFe chamar(const QString &servico, const QByteArray &mensagem, const QString &raiz);
    QString m_base;
    int m_tpAmb, m_tempo;
    QSslConfiguration m_ssl;
};
