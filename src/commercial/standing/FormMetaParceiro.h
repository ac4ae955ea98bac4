#pragma once
// The standing goal windows: one grid of every party of the kind with its goals, a row stored
// the moment it is posted, F9 (one value into every row of a column), F10 (the first goal
// column raised or lowered by a percentage) and the fixed-width listing. One class over a
// declaration; TFrmMetaCLI, TFrmMetaRCA and TFormMetaVendedorApoio are its three windows.
#include "commercial/standing/MetaParceiro.h"
#include "framework/forms/FormBase.h"

#include <QHash>

class QLineEdit;
class QStandardItemModel;
class QTableView;
class QToolButton;

class TFormMetaParceiro : public TFormBase {
    Q_OBJECT
public:
    const TDeclaracaoMetaParceiro &declaracao() const { return m_decl; }

    QTableView *DBGrid1 = nullptr;
    QToolButton *tbSelecionar = nullptr;   // the customer window only
    QToolButton *tbImprimir = nullptr, *tbAjuda = nullptr, *tbSair = nullptr;
    QLineEdit *EditLocalidade = nullptr, *EditRCA = nullptr, *EditPromotor = nullptr;            // customer filters
    QLineEdit *EditLocalidadeDes = nullptr, *EditRCADes = nullptr, *EditPromotorDes = nullptr;
    QStandardItemModel *modelo() const { return m_modelo; }
    bool carregado() const { return m_carregado; }

    int topicoAjudaJanela() const override { return 108; }

    void Selecionar();
    // F9 over the selected column with the typed text; F10 with the typed percentage.
    // False (and nothing stored) when the text is refused or the column does not take it.
    bool MesmoValor(const QString &texto);
    bool Reajuste(const QString &percentual);
    void Imprimir();
    // The row as the grid shows it.
    TLinhaMetaParceiro linha(int r) const;

    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormShow(QObject *sender) override;

protected:
    TFormMetaParceiro(const TDeclaracaoMetaParceiro &declaracao, QWidget *pai);

private:
    void carregar(const QList<TLinhaMetaParceiro> &linhas);
    bool armazenar(int r, bool verificarDireito = true);
    void fecharEditor();
    void buscarNaColuna(int coluna);
    const TDeclaracaoMetaParceiro &m_decl;
    QStandardItemModel *m_modelo = nullptr;
    bool m_carregado = false;
    bool m_preenchendo = false;
    QHash<QLineEdit *, QToolButton *> m_listas;   // the filters' list buttons
};

class TFrmMetaCLI : public TFormMetaParceiro {
    Q_OBJECT
public:
    explicit TFrmMetaCLI(QWidget *pai = nullptr) : TFormMetaParceiro(DeclaracaoMetaCliente(), pai) {}
};

class TFrmMetaRCA : public TFormMetaParceiro {
    Q_OBJECT
public:
    explicit TFrmMetaRCA(QWidget *pai = nullptr) : TFormMetaParceiro(DeclaracaoMetaRCA(), pai) {}
};

class TFormMetaVendedorApoio : public TFormMetaParceiro {
    Q_OBJECT
public:
    explicit TFormMetaVendedorApoio(QWidget *pai = nullptr) : TFormMetaParceiro(DeclaracaoMetaVendedorApoio(), pai) {}
};
