#pragma once
// A loading built from issued sale invoices, headless: the invoice lists of the window (the
// loading's own invoices, the free ones of the company, the search of other invoices) and the
// save. A loading made here is born invoiced ("FT", with open "MT" and "FT" history rows at the
// loading date). The save runs in one transaction: the loading, each invoice's transport
// columns and history row, and its order's link. A free invoice is attached only while it is
// still free (conditional UPDATE): when another station took it meanwhile the whole save is
// refused, so no invoice ends in two loadings. Invoices brought by the search move on purpose.
#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// Where a row of the window's list came from.
enum class TOrigemNotaCar {
    Membro,   // already in the loading being edited
    Livre,    // in no loading
    Outras,   // brought by "Outras Notas" (may belong to another loading: it is moved)
};

struct TNotaCarregamento {
    int nfcod = 0;
    int nfnum = 0;
    QString nfserie;
    int nfempparcod = 0;
    int nfparcod = 0;
    QString pardes, parfan, end;
    QDate nfdemi;
    int opnfcod = 0;
    QString opnftopnfcod;
    Decimal nfvc, nfpesob, nfvol;
    int ordem = 0;   // nf_car_ordenacao, 0 when none
    QString mundes, munufsigla;
    int nfpvcarcod = 0;
    TOrigemNotaCar origem = TOrigemNotaCar::Livre;
    bool marcada = false;
};

// The member block of the loading (marked) and/or the free block of the company (unmarked),
// narrowed by the delivery municipality code and the UF when given.
struct TFiltroNotasCar {
    int empresa = 0;
    int carcod = 0;          // the loading whose invoices form the member block
    bool membros = true;
    bool livres = false;
    int municipio = 0;       // climuncodent, 0: any
    QString uf;              // munufsigla, empty: any
};
QList<TNotaCarregamento> ListarNotasCarregamento(const TFiltroNotasCar &filtro, TBancoDados *banco = nullptr);
// The SELECT of one block (members or free ones) in its order; its parameters are appended to
// args in the order they appear.
QString SQLNotasCarregamento(const TFiltroNotasCar &filtro, bool membros, QVariantList &args);

// The search dialog "Busca de Documentos": sale invoices of the company whatever their loading.
struct TFiltroBuscaNotasCar {
    int empresa = 0;
    bool qualquerData = false;
    bool dataVencimento = false;   // "D.Venc" (exit date) instead of "D.Lanc"
    QDate de, ate;
    int cliente = 0;
    QString numero;        // part of the number
    QString valor;         // part of the value as text
    QString carregamento;  // part of the loading code
};
QList<TNotaCarregamento> BuscarNotasCarregamento(const TFiltroBuscaNotasCar &filtro, TBancoDados *banco = nullptr);

class ErroNotasIndisponiveis : public Excecao {
public:
    explicit ErroNotasIndisponiveis(QList<int> notas);
    const QList<int> &notas() const { return m_notas; }

private:
    QList<int> m_notas;
};

inline const QString kMensagemMarqueNota = QStringLiteral("Marque ao menos uma nota fiscal");
inline const QString kTextoNotaInserida = QStringLiteral("Nota Fiscal inserida no carregamento ");
inline const QString kTextoNotaRetirada = QStringLiteral("Nota Fiscal Retirada do carregamento ");

struct TDadosCarregamentoNotas {
    int carcod = 0;   // 0: a new loading
    int empresa = 0;
    int usuario = 0;
    int veiculo = 0;
    int transportadora = 0;
    int motorista = 0;
    QDateTime dataCarregamento;   // "Data do Carregamento": the new loading's history rows
    QList<TNotaCarregamento> notas;   // the window's list, marked or not
};

struct TResultadoCarregamentoNotas {
    int carcod = 0;
    int carnum = 0;
    int inseridas = 0;
    int retiradas = 0;
};

class TGravacaoCarregamentoNotas {
public:
    explicit TGravacaoCarregamentoNotas(TBancoDados *banco = nullptr);
    // Throws Excecao(kMensagemMarqueNota) when nothing is marked, ErroNotasIndisponiveis when
    // an invoice was taken or excluded meanwhile, or the database error; nothing stays then.
    TResultadoCarregamentoNotas gravar(const TDadosCarregamentoNotas &dados) const;

private:
    void incluir(const TDadosCarregamentoNotas &d, int carcod, const TNotaCarregamento &n, const QDateTime &agora, QList<int> &recusadas) const;
    void retirar(const TDadosCarregamentoNotas &d, int carcod, const TNotaCarregamento &n, const QDateTime &agora, QList<int> &recusadas) const;
    void historico(const TDadosCarregamentoNotas &d, const TNotaCarregamento &n, const QString &texto, const QDateTime &agora) const;
    TConexaoServico m_conexao;
};

// The loadings the window finds: of the company, ever invoiced, not excluded; loadings ever
// mapped only when the company lets mapped loadings be excluded (confexccarmap "S").
QString SQLBuscaCarregamentoNotas();

// The item SELECT of the drawn map (layout 5) over the invoices of the loading: the items summed
// per product and sale unit by warehouse address. Parameters: company, loading.
QString SQLMapaNotasCarregamento();
