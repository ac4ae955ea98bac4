#pragma once
// The special tax groups of one product in the logged company (estgt: a group per origin and
// destination state), edited in memory and written at "&Gravar" in one transaction opened
// there: nothing is held open while the user types, and a failed save writes nothing, keeps
// the rows as typed and raises the database's message.
#include <QList>
#include <QString>

struct LinhaEstGT {
    QString origem, destino;
    int gtcod = 0;
    QString gtdes;
};

class TEdicaoEstGT {
public:
    // Reads the product's rows of the company (and the product's description).
    void Abrir(int empresa, int procod);
    int produto() const { return m_procod; }
    const QString &descricaoProduto() const { return m_prodes; }
    const QList<LinhaEstGT> &linhas() const { return m_linhas; }

    // The row of the pair, or -1: the window asks "Registro já existente. O que deseja fazer?"
    int IndicePar(const QString &origem, const QString &destino) const;
    // The entry checks in the window's order, then the states and the group must exist;
    // raises the warning. Stores (or replaces) the row of the pair.
    void GravarLinha(const QString &origem, const QString &destino, const QString &grupo);
    void ExcluirLinha(const QString &origem, const QString &destino);

    // Refuses an empty list with the product's name; otherwise replaces the product's rows in
    // the company by the ones shown, in one transaction owned by dono.
    void Gravar(const void *dono);
    // Every special group of the product in the company, at once.
    void ExcluirTodos(const void *dono);

private:
    int m_empresa = 0;
    int m_procod = 0;
    QString m_prodes;
    QList<LinhaEstGT> m_linhas;
};
