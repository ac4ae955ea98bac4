#pragma once
// "Manutenção de Notas de Entrada": an entered invoice found by its code, its header dates,
// model, NF-e key, weights, volumes, some totals, notes and carrier, and its items' tax fields
// corrected and saved. The checks and the save are TManutencaoNFEntrada's
// (ManutencaoNFEntrada.h); the window shows and collects.
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"
#include "purchasing/entry/ManutencaoNFEntrada.h"

#include <QHash>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class TFormManNFEnt;
inline TFormManNFEnt *FormManNFEnt = nullptr;

class TFormManNFEnt : public TFormBase {
    Q_OBJECT
public:
    static inline const QString TituloPainel = QStringLiteral("MANUTENÇÃO DE NOTAS DE ENTRADA [v25.02.11.01]");

    explicit TFormManNFEnt(QWidget *pai = nullptr);

    QPushButton *tbAlterar, *tbGravar, *tbBuscar, *tbSair;
    QLabel *PanelTitulo;
    QHash<QString, QLineEdit *> Campos;   // the header edits by column
    QLineEdit *EditOpNFDes, *EditCNPJ, *EditForDes, *EditForFan, *EditMun, *EditTDes, *DBEditChave;
    QToolButton *bbT;
    QComboBox *cbModelo;
    QPlainTextEdit *Mnfobs;
    QTableWidget *DBGridNFI;   // "Itens da NF"
    QGroupBox *GroupTotais;    // "Totais Itens"
    QLabel *lbBCICMS, *lbVLICMS, *lbBCICMSST, *lbVLICMSST, *lbVlProdutos, *lbVLIPI;

    TManutencaoNFEntrada &Manutencao() { return m_man; }
    void CarregarNota(int nfcod);
    void Alterar();
    void Gravar();
    void Buscar();
    // the space key in a CFOP or CST cell: the list of its codes
    void PesquisarCelula(int linha, int coluna);
    QString SQLPesquisaGrade(const QString &coluna, int tipo) const;
    bool Editando() const { return m_editando; }

    void FormClose(QObject *sender, TAcaoFechar &acao) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void mostrar();
    void mostrarItens();
    void atualizarTotaisItens();
    void definirEdicao(bool editando);
    void sairSaida();
    void sairTransportadora();
    void celulaAlterada(int linha, int coluna);
    TManutencaoNFEntrada m_man;
    bool m_editando = false, m_mostrando = false;
    TInstanciaJanela<TFormManNFEnt> m_instancia{FormManNFEnt, this};
};
