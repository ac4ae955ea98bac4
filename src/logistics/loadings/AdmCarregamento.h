#pragma once
// The administration of the transport data of issued invoices: the list by many filters (the
// user's companies, every typed value bound) and the apply to the marked invoices of a carrier,
// a driver, a vehicle, a loading (an existing one of the current company that is not excluded,
// or a new one created on the spot through TDMCarregamento) or removal from their loading. The
// apply runs in one transaction on the program's database: a failure leaves nothing, the new
// loading included.
#include "framework/core/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

inline const QString kMensagemMarqueNotasAlteracao = QStringLiteral("Marque as Notas para alteração.");
inline const QString kTextoNovoCarregamentoNotas = QStringLiteral("As notas selecionadas foram associadas ao novo carregamento: ");

struct TNotaAdmCarreg {
    int nfcod = 0;
    int nfnum = 0;
    QString nfserie;
    int nfcarcod = 0;
    int nfparcod = 0;
    QString pardes, parfan, end;
    QDate nfdtemi;
    int opnfcod = 0;
    QString opnftopnfcod;
    Decimal nfvl, nfpesobruto, nfvol;
    int nfpvcod = 0;
    QString mundes, munufsigla;
    int nfempparcod = 0;
};

struct TFiltroAdmCarreg {
    int empresa = 0;
    int usuario = 0;
    enum class Data { Lancamento, Emissao, Saida } tipoData = Data::Lancamento;
    bool qualquerData = false;
    QDate de, ate;
    bool qualquerDataCarregamento = true;
    QDate dataCarregamento;
    int nota = 0, pedido = 0, carregamento = 0, rca = 0, cliente = 0, operacao = 0, veiculo = 0, transportadora = 0, motorista = 0;
    bool semCarregamento = false;
    enum class Natureza { Entrada, Saida, Todas } natureza = Natureza::Saida;
    enum class Ordem { Carregamento, Parceiro, Numero, Serie } ordem = Ordem::Carregamento;
    bool decrescente = false;
};

QList<TNotaAdmCarreg> ListarNotasAdmCarreg(const TFiltroAdmCarreg &filtro);

// The totals of the marked invoices: count, value, weight, volume.
struct TTotaisAdmCarreg {
    int quantidade = 0;
    Decimal valor, peso, volume;
};
TTotaisAdmCarreg TotalizarNotasAdmCarreg(const QList<TNotaAdmCarreg> &notas, const QList<bool> &marcadas);

struct TAplicacaoAdmCarreg {
    int empresa = 0;
    QList<int> notas;   // nfcod of the marked invoices
    int transportadora = 0, motorista = 0, veiculo = 0, carregamento = 0;
    bool semCarregamento = false;
    bool novoCarregamento = false;
};

// Returns the new loading's code (0 when none was created). Raises kMensagemMarqueNotasAlteracao
// without invoices, a refusal of the target loading, or the database error (all rolled back).
int AplicarAdmCarreg(const TAplicacaoAdmCarreg &aplicacao);
