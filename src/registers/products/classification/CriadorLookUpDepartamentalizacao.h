#pragma once
// The four classification levels of a window (department > section > category >
// sub-category) tied together: each level's lookup describes and lists only the children of
// the codes already filled above it (bound as parameters), choosing a level from its list
// fills every level above it and clears those below. Typing a code and leaving the edit
// describes that level alone. The object belongs to the window (its parent).
#include "framework/search/EventoSQLLookup.h"

#include <QObject>
#include <QString>
#include <array>

class QAbstractButton;
class QLineEdit;
class QWidget;
class TCriadorLookup;

class TCriadorLookUpDepartamentalizacao : public QObject {
    Q_OBJECT
public:
    enum Nivel { Departamento, Secao, Categoria, SubCategoria };

    TCriadorLookUpDepartamentalizacao(QLineEdit *codDep, QLineEdit *desDep, QAbstractButton *botaoDep, QLineEdit *codSec, QLineEdit *desSec,
                                      QAbstractButton *botaoSec, QLineEdit *codCat, QLineEdit *desCat, QAbstractButton *botaoCat,
                                      QLineEdit *codSCat, QLineEdit *desSCat, QAbstractButton *botaoSCat, QObject *dono);

    // The provider the four binders call: kind 1 describes ":0", kind 2 lists "like :0".
    void FornecerSQL(QWidget *controle, int tipo, QString &sql);

    void PesquisarDepartamento();
    void PesquisarSecao();
    void PesquisarCategoria();
    void PesquisarSubCategoria();

    TCriadorLookup *lookup(Nivel n) const { return m_niveis[n].lookup; }

private:
    struct NivelControles {
        QLineEdit *codigo = nullptr;
        QLineEdit *descricao = nullptr;
        QAbstractButton *botao = nullptr;
        TCriadorLookup *lookup = nullptr;
    };

    QString LerCodigo(Nivel n) const;
    void EscreverCodigo(Nivel n, const QString &codigo);
    // The parent of a level filled from its code (and so on upwards).
    void PreencherPai(Nivel filho);
    void Limpar(Nivel n);   // this level and those below
    bool podePreencher(Nivel filho) const;

    std::array<NivelControles, 4> m_niveis;
};
