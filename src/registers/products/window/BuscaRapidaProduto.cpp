/*
 * Keeps a search edit showing its F3 hint through focus routines, and recognises that resting text
 * again so that it is not taken for a search.
 */
#include "registers/products/window/BuscaRapidaProduto.h"

#include "framework/input/DestaqueCampo.h"
#include "framework/input/RotinaFoco.h"

#include <QLineEdit>

QString DicaBuscaRapidaProduto() { return QStringLiteral("'F3 para busca rápida.'"); }

bool EhDicaBuscaRapidaProduto(const QString &texto)
{
    const QString t = texto.trimmed();
    return t.isEmpty() || t == DicaBuscaRapidaProduto() || t.endsWith(QStringLiteral(" - ") + DicaBuscaRapidaProduto());
}

void InstalarBuscaRapidaProduto(QLineEdit *busca)
{
    busca->setText(DicaBuscaRapidaProduto());
    InstalarRotinaEntrada(busca, [](QWidget *w) {
        DestacarCampo(w);
        static_cast<QLineEdit *>(w)->clear();
    });
    InstalarRotinaSaida(busca, [](QWidget *w) {
        RestaurarCorCampo(w);
        auto *e = static_cast<QLineEdit *>(w);
        const QString t = e->text().trimmed();
        // Leaving after "abc" shows "abc - 'F3 para busca rápida.'", which
        // EhDicaBuscaRapidaProduto recognises by its ending.
        e->setText(t.isEmpty() ? DicaBuscaRapidaProduto() : t + QStringLiteral(" - ") + DicaBuscaRapidaProduto());
    });
}
