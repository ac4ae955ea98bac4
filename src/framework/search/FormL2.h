#pragma once
// "Pesquisar": the register search of PesquisarReabrir. Every key searches at once; a title
// click sorts by that column (descending on a second click); choosing a row reopens the
// caller's query (FonteDadosChamador) with the chosen row's first columns as its parameters
// and ends with QDialog::Accepted.
#include "framework/search/FormPesquisa.h"

#include <QStringList>

class QLabel;

class TFormL2 : public TFormPesquisa {
    Q_OBJECT
public:
    explicit TFormL2(QWidget *pai = nullptr);

    QLabel *Label2 = nullptr;

    // Rows coloured by the first value (of up to seven) their field equals; black otherwise.
    void definirColoracao(const QString &campo, const QStringList &valores, const QList<QColor> &cores);
    // Ten columns with fixed alignments and widths.
    bool LayoutFixo = false;

public slots:
    void done(int resultado) override;

protected:
    void showEvent(QShowEvent *evento) override;
    void duploClique() override;

private:
    void aplicarLayoutFixo();
};
