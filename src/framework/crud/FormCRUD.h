#pragma once
// The register window with the standard toolbar. The usual actions are ready: new, alter and
// save through the controller (a save error shown as the save handlers do), help and exit;
// delete, search and listing once the register names what they need:
//
//     ConfigurarExclusao(QStringLiteral("zonades"), QStringLiteral("a Zona"));
//     ConfigurarBusca(QStringLiteral("select zonacod,zonades from zona where zonades like :0 order by zonades"),
//                     QStringLiteral("zonades"));
//     ConfigurarListagem(QStringLiteral("Zonas"), QStringLiteral("select zonacod,zonades from zona order by zonades"));
//
// A register overrides an action when it needs more.
#include "framework/crud/FormCRUDDataSet.h"

class QToolBar;

class TFormCRUD : public TFormCRUDDataSet {
    Q_OBJECT
public:
    explicit TFormCRUD(const QString &chaveMenu = QString(), QWidget *pai = nullptr);

    QToolBar *ToolBar1 = nullptr;

    void definirTitulo(const QString &titulo);   // the title panel
    QString titulo() const;

    virtual void tbNovoClick();
    virtual void tbAlterarClick();
    virtual void tbGravarClick();
    virtual void tbExcluirClick();
    virtual void tbBuscarClick();
    virtual void tbImprimirClick() {}
    virtual void tbListagemClick();
    virtual void tbCopiarClick() {}

protected:
    // The description field and the words of the delete question ("o Município").
    void ConfigurarExclusao(const QString &campoDescricao, const QString &palavras);
    // The search SELECT ("like :0") and the field focused after a choice.
    void ConfigurarBusca(const QString &sqlBusca, const QString &campoFoco = QString());
    void ConfigurarListagem(const QString &titulo, const QString &sqlListagem);
    // A button's hint.
    void definirDica(const QString &botao, const QString &dica);

private:
    QString m_campoExclusao, m_palavrasExclusao;
    QString m_sqlBusca, m_campoFocoBusca;
    QString m_tituloListagem, m_sqlListagem;
};
