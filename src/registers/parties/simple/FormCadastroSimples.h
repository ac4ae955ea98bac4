#pragma once
// The window of a declared simple register (TDefinicaoCadastro) on the model-driven register
// window: one input row per declared entry, code lookups whose list buttons work only while
// the record is being edited, key columns that only a new record takes, the reference checks
// answered before the delete question, and the search and listing of the declaration.
//
//     TFormPrac::TFormPrac(QWidget *pai)
//         : TFormCadastroSimples({.objeto = "FormPrac", .legenda = "Manutenção de Praças", .tabela = "prac",
//                                 .chaves = {"praccod"}, .campoDescricao = "pracdes", ...}, pai) {}
#include "framework/crud/FormBaseCadastro.h"
#include "registers/parties/party/CampoCodigo.h"
#include "registers/parties/simple/DefinicaoCadastro.h"
#include "registers/parties/simple/ModeloCadastroSimples.h"

#include <map>
#include <memory>
#include <vector>

class QPlainTextEdit;
class TMemoCRUD;

class TFormCadastroSimples : public TFormBaseCadastro {
    Q_OBJECT
public:
    explicit TFormCadastroSimples(TDefinicaoCadastro definicao, QWidget *pai = nullptr);
    ~TFormCadastroSimples() override;

    const TDefinicaoCadastro &definicao() const { return m_definicao; }
    // The control of a declared entry, by object name.
    QWidget *controle(const QString &nome) const;
    // The code row of a Codigo entry, by its column.
    const TCampoCodigo *campoCodigo(const QString &campo) const;

    // A register with rules of its own puts its model (derived from ModeloCadastroSimples) in.
    template <class T>
    T *DefinirModeloCadastro()
    {
        T *m = DefinirModelo<T>(m_definicao);
        m_modeloSimples = m;
        return m;
    }
    ModeloCadastroSimples *modeloCadastro() const { return m_modeloSimples; }

    // A memo of a Memo entry, by its object name.
    QPlainTextEdit *memo(const QString &nome) const;

    void tbNovoClick() override;
    void tbGravarClick() override;
    void tbExcluirClick() override;
    void tbBuscarClick() override;
    void tbListagemClick() override;
    void tbCopiarClick() override;

protected:
    // The text that names the record in the delete question (default: the description).
    virtual QString descricaoExclusao() const;
    // The record or the state changed (the descriptions and list buttons follow).
    virtual void atualizarControles();

private:
    struct MemoCadastro {
        QPlainTextEdit *controle = nullptr;
        std::unique_ptr<TMemoCRUD> memo;
        QString campo;
    };

    void criarEntrada(const TEntradaCadastro &e);
    // The check boxes waiting for their shared row placed in it.
    void fecharLinhaMarcacoes();
    // The rows of each group moved into their captioned box.
    void agruparEntradas();
    // The save of a register with memos or unique values: one transaction owned by the window.
    void gravarEmTransacao();
    QVariant codigoRegistro() const;

    TDefinicaoCadastro m_definicao;
    ModeloCadastroSimples *m_modeloSimples = nullptr;
    std::map<QString, TCampoCodigo> m_codigos;
    std::vector<MemoCadastro> m_memos;
    QList<QWidget *> m_marcacoes;   // check boxes of the row being filled
    bool m_gravando = false;   // the memos keep what was typed while the save runs
};
