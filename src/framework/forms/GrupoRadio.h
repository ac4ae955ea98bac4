#pragma once
// A radio group: a titled box of choices laid out in a number of columns (filled row by row),
// one checked at a time, read and set by its index like a list. -1 when none is checked.
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

class TGrupoRadio : public QGroupBox {
public:
    TGrupoRadio(const QString &titulo, const QStringList &itens, int colunas, QWidget *pai = nullptr);

    int count() const;
    int currentIndex() const;
    // Checks the choice of that index; an index outside the list leaves none checked.
    void setCurrentIndex(int indice);
    QRadioButton *botao(int indice) const;

private:
    QButtonGroup *m_grupo;
};
