#pragma once
// Billing and automatic settlement of one service invoice (serv), headless: the service
// invoice window and the service NF-e dialog call them.
//  - TServicoPVServFaturar bills through the server function f_realizar_faturamento_nfs
//    (titles, status "FT") inside the caller's transaction, recomputes the company's stock
//    reservations and settles at once an invoice whose operation is management-only ("G").
//  - TServicoPVServEfetivar gives each open instalment of the invoice's titles an open
//    document on the company's automatic-settlement cash box, through finance's settlement
//    engine (wired by the program: DefinirEfetivacaoServico), in the caller's transaction or
//    its own.
#include <QDateTime>
#include <QString>
#include <functional>

class TFonteDados;

// finance: one open document per marked instalment of the dataset on the cash box, the
// instalments settled and the service invoice stamped once none is left open
using FuncaoEfetivarParcelasServico = std::function<void(int caixa, TFonteDados *parcelas)>;
// finance: stamps the service invoice settled (logged employee, the moment)
using FuncaoMarcarServicoEfetivado = std::function<void(int servcod, const QDateTime &data)>;
void DefinirEfetivacaoServico(FuncaoEfetivarParcelasServico efetivar, FuncaoMarcarServicoEfetivado marcar);

class TServicoPVServFaturar {
public:
    // A code of 0 raises "Informe o código do serviço para faturamento."
    explicit TServicoPVServFaturar(int servcod);
    // Does nothing for an invoice already "FT"; raises
    // "Erro no Faturamento da Nota de Serviço <c> - <message>" when the function refuses.
    void Faturar();

private:
    int m_servcod;
};

class TServicoPVServEfetivar {
public:
    explicit TServicoPVServEfetivar(int servcod);
    void Efetivar();
    void Notificar(const QString &texto, int tipo);

    std::function<void(const QString &texto, int tipo)> OnNotificar;

    // The open instalments of the invoice's titles, every row marked "X".
    static QString SQLParcelasAbertas();

private:
    int m_servcod;
};
