#include "form1.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "report_list_view.h"
#include "twips.h"
#include "window_services.h"

namespace {

struct Box {
    Twips left, top, width, height;
};

template <typename Control>
Control* place(Control* control, Box box, bool visible = true) {
    control->setGeometry(box.left.toScreenPixels(), box.top.toScreenPixels(),
                         box.width.toScreenPixels(), box.height.toScreenPixels());
    control->setVisible(visible);
    return control;
}

QLineEdit* textBox(QWidget* parent, Box box, const QString& text, bool visible, int maxLength = 0) {
    auto* edit = place(new QLineEdit(text, parent), box, visible);
    if (maxLength > 0) {
        edit->setMaxLength(maxLength);
    }
    return edit;
}

QLabel* label(QWidget* parent, Box box, const QString& caption, bool visible) {
    auto* l = place(new QLabel(caption, parent), box, visible);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QPushButton* button(QWidget* parent, Box box, const QString& caption, bool enabled) {
    auto* b = place(new QPushButton(caption, parent), box);
    // Enter and Escape press no button of this window.
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setEnabled(enabled);
    return b;
}

// Tab enters an option group at its chosen button only, as on the operator's usual desktop;
// the arrow keys move the choice within the group.
void keepTabOnChosenOption(std::initializer_list<QRadioButton*> group) {
    for (QRadioButton* option : group) {
        const auto follow = [option](bool chosen) {
            option->setFocusPolicy(chosen ? Qt::StrongFocus : Qt::ClickFocus);
        };
        follow(option->isChecked());
        QObject::connect(option, &QRadioButton::toggled, option, follow);
    }
}

}  // namespace

Form1::Form1(WindowServices& services, QWidget* parent) : QWidget(parent), services_(services) {
    setWindowTitle(QStringLiteral("Gera cartelas numeradas"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/app.ico")));
    resize((7935_tw).toScreenPixels(), (3690_tw).toScreenPixels());
    // The captions were sized for a small sans-serif face; Liberation Sans keeps them whole.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    setFont(QFont(QStringLiteral("Liberation Sans"), 8));

    // Labels first, so that every other control lies over them.
    Label1[0] = label(this, {240_tw, 300_tw, 855_tw, 255_tw}, QStringLiteral("DE"), true);
    Label1[1] = label(this, {1980_tw, 300_tw, 195_tw, 255_tw}, QStringLiteral("A"), true);
    Label1[2] = label(this, {180_tw, 720_tw, 2175_tw, 255_tw}, QStringLiteral("CABEÇALHO"), false);
    Label1[3] = label(this, {180_tw, 1380_tw, 2175_tw, 255_tw}, QStringLiteral("VALE"), false);
    Label1[4] = label(this, {5100_tw, 360_tw, 615_tw, 255_tw}, QStringLiteral("VALOR"), false);
    Label1[5] =
        label(this, {180_tw, 1980_tw, 2175_tw, 255_tw}, QStringLiteral("CONCORRE DIA"), false);

    Text1 = textBox(this, {600_tw, 240_tw, 1275_tw, 375_tw}, QStringLiteral("1"), true);
    Text2 = textBox(this, {2280_tw, 240_tw, 1275_tw, 375_tw}, QStringLiteral("100"), true);
    QFont rangeFont(QStringLiteral("MS Sans Serif"));
    rangeFont.setPointSizeF(9.75);
    rangeFont.setBold(true);
    Text1->setFont(rangeFont);
    Text2->setFont(rangeFont);

    Command1 = button(this, {300_tw, 840_tw, 1035_tw, 495_tw}, QStringLiteral("Gerar >"), true);
    List1 = place(new ReportListView(this), {60_tw, 1440_tw, 7695_tw, 1755_tw});
    Text3 = textBox(this, {180_tw, 960_tw, 4515_tw, 315_tw},
                    QStringLiteral("PREFEITURA DO MUNICÍPIO DE QUIRANDELO"), false, 60);
    Text4 = textBox(this, {5760_tw, 300_tw, 1695_tw, 315_tw}, QStringLiteral("R$ 2,00"), false);
    Text5 = textBox(this, {180_tw, 1620_tw, 7335_tw, 315_tw}, QString(), false, 50);
    Text6 = textBox(this, {180_tw, 2220_tw, 4335_tw, 315_tw}, QString(), false, 45);
    Text7 = textBox(this, {3960_tw, 240_tw, 735_tw, 375_tw}, QString(), false);
    Command2 = button(this, {2520_tw, 840_tw, 2235_tw, 495_tw},
                      QStringLiteral("Pronto para Imprimir"), false);
    Command3 = button(this, {1380_tw, 840_tw, 1095_tw, 495_tw}, QStringLiteral("Gravar >"), false);

    pbr = place(new QProgressBar(this), {120_tw, 3240_tw, 7635_tw, 315_tw});
    pbr->setRange(0, 100);
    pbr->setValue(0);
    pbr->setTextVisible(false);

    Option2 = place(new QRadioButton(QStringLiteral("Comb. Administração"), this),
                    {5280_tw, 240_tw, 2055_tw, 255_tw});
    Option1 = place(new QRadioButton(QStringLiteral("Comb. Almoxarife"), this),
                    {5280_tw, 600_tw, 2055_tw, 255_tw});
    Option3 = place(new QRadioButton(QStringLiteral("Gás e água"), this),
                    {5280_tw, 960_tw, 2055_tw, 255_tw});
    Option2->setChecked(true);
    keepTabOnChosenOption({Option2, Option1, Option3});

    QWidget* const tabOrder[] = {Text1, Text2, Command1, List1,    Text3,   Text4,   Text5,
                                 Text6, Text7, Command2, Command3, Option2, Option1, Option3};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }
    Text1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
}
