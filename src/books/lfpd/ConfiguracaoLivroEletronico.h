#pragma once
// The seven per-user settings of the electronic fiscal book window, shared with the Dravel
// export window: DtiSintegra, DtfSintegra, EspSintegra, FinSintegra, ModNFSintegra,
// ModNFdevSintegra and DirSintegra.
#include <QDate>
#include <QString>

struct TConfiguracaoLivroEletronico {
    QDate inicio, fim;
    QString especie;
    int finalidade = 0;          // index of the purpose list; outside it: no choice
    QString modeloNF = QStringLiteral("01");
    QString modeloNFDev = QStringLiteral("01");
    QString pasta;
};

// The stored values: the first date else the server's date, the last date else the first.
TConfiguracaoLivroEletronico LerConfiguracaoLivroEletronico();
void GravarConfiguracaoLivroEletronico(const TConfiguracaoLivroEletronico &c);
