#pragma once
// The page conventions of the consumer-sales reports (landscape A4 in centimetres): texts placed
// at an X on the current line, a text at 22 cm or below starting a new page first, rules from
// 0,3 to 28,0 cm and double rules, and the page header: a rule, the title with the dated place
// line ("<municipality>, 15 de março de 2024") and the page number ("Pagina: 0001"). A new page
// closes the old one with a rule at the current line and writes the header again, then what the
// report adds to it (the period and column titles of the sales report).
#include "framework/output/PaginaDesenhada.h"

#include <QString>
#include <functional>

// "<municipality of the logged company>, 15 de março de 2024" with the server's date.
QString LocalDataRelatorioCPF();

class TPaginaRelatorioCPF {
public:
    static constexpr double Limite = 22.0;

    TPaginaRelatorioCPF(TPaginaDesenhada &pagina, const QString &titulo, const QString &localData);

    // What the report writes under the header of every page.
    std::function<void()> complementoCabecalho;

    TPaginaDesenhada &p;
    double y() const { return p.linha; }
    // Whether the current line plus the room asked reaches the limit.
    bool semEspaco(double cm) const { return p.linha + cm >= Limite; }

    // The text at X ("e" starting there, "d" ending there); ends the line when asked.
    void texto(const QString &t, double x, bool negrito = false, bool terminarLinha = false, QChar alinhamento = u'e');
    void linhaEmBranco() { p.linhaEmBranco(); }
    void regua();
    void reguaDupla();
    // The rule closing the page, the next page and its header.
    void novaPagina();
    // The header of the first page (page 1).
    void iniciar();

private:
    void cabecalho();
    QString m_titulo, m_localData;
};
