#pragma once
// "Atualizar Custo Real": the real cost of every product stocked by the current company,
// typed by the user and saved in one transaction. Browsing after "Selecio&nar"; editing after
// "&Alterar" until "&Gravar" (Esc asks and drops the typing).
#include "framework/forms/FormBase.h"
#include "pricing/updates/CustosReais.h"

class QTableWidget;
class QToolButton;

class TFormAtuCReal : public TFormBase {
    Q_OBJECT
public:
    static constexpr int TopicoAjudaCustoReal = 108;
    static constexpr int ColunaCusto = 3;

    explicit TFormAtuCReal(QWidget *pai = nullptr);
    int topicoAjudaJanela() const override { return TopicoAjudaCustoReal; }

    QTableWidget *DBGrid1 = nullptr;
    QToolButton *tbAlterar = nullptr, *tbGravar = nullptr, *tbSelecionar = nullptr, *tbSair = nullptr;

    void tbSelecionarClick();
    void tbAlterarClick();
    void tbGravarClick();
    bool editando() const { return m_editando; }
    // a click on a column title: the typed text located in that column as a prefix
    void localizarNaColuna(int coluna);

    void FormShow(QObject *sender) override;
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

private:
    void carregar();
    bool editorAberto() const;
    void definirEdicao(bool editando);
    std::vector<TCustoReal> m_custos;
    bool m_editando = false;
};
