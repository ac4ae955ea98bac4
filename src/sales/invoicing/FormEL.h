#pragma once
// "Sequencia de notas fiscais": a company's number series (layout, number, series) and the
// fiscal operations that use it. The window binds the controls; the rules are SerieNotas.
// A series is shown, inserted ("&Novo") or altered ("&Alterar"); the typing stays in the
// window until "&Gravar", and closing with typing asks first.
#include "framework/forms/FormBase.h"
#include "sales/invoicing/SerieNotas.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;
class TCriadorLookup;

class TFormEL : public TFormBase {
    Q_OBJECT
public:
    explicit TFormEL(QWidget *pai = nullptr);

    enum class Estado { Navegando, Inserindo, Editando };

    QLabel *PanelTitulo = nullptr, *PanelCodigo = nullptr;
    QComboBox *ComboLayout = nullptr;   // the series' layout: chosen, required
    QLineEdit *EditNumero = nullptr, *EditSerie = nullptr, *EditOpnf = nullptr, *EditOpnfDes = nullptr, *EditVendeCpf = nullptr;
    QToolButton *BotaoListaOpnf = nullptr;
    QPushButton *BotaoNovo = nullptr, *BotaoAlterar = nullptr, *BotaoGravar = nullptr, *BotaoExcluir = nullptr,
                *BotaoBuscar = nullptr, *BotaoSair = nullptr;
    QTableWidget *GridOperacoes = nullptr;

    // "&Novo": an empty series of the logged company, no layout chosen, in insertion.
    void Novo();
    // "&Alterar": the series shown, in edition.
    void Alterar();
    // The series of the layout chosen, with its operations (shown, not in edition).
    void Carregar(int layout);
    // "&Buscar": the company's series searched by number; the chosen one is shown.
    void Buscar();
    // Enter in "Vende Para CPF": the operation into the list (saved with the series).
    void AdicionarOperacao();
    // An operation already listed, typed, chosen in the list or double-clicked in the grid:
    // "Registro já existente. O que deseja fazer?" (change loads it, delete takes it out).
    void CopiarOperacao(int operacao);
    // "&Gravar": the series and its operations in one transaction; a refusal keeps what was typed.
    bool Gravar();
    const TSerieNotas &Serie() const { return m_serie; }
    Estado EstadoAtual() const { return m_estado; }

protected:
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

private:
    void limpar();
    void limparOperacao();
    void mostrarOperacoes();
    void atualizarBotoes();
    void definirEstado(Estado e);
    void sairOperacao();
    bool editando() const { return m_estado != Estado::Navegando; }
    TSerieNotas m_serie;
    Estado m_estado = Estado::Navegando;
    bool m_existe = false;   // the series shown has its row
    TCriadorLookup *m_lookupOpnf = nullptr;
};
